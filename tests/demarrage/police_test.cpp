// The application's font on a bare install: fontconfig offers only the Liberation families, as
// the package's fonts-liberation brings them (liberation.conf), and answers the desktop's
// "Sans Serif" with Liberation Mono. The boxes, the menus and the calendar, which take the
// application's font, must come out in the window's sans-serif face all the same. The program's
// own application object is made, as at start-up.

#include "application.h"
#include "banc.h"
#include "policebureau.h"
#include "surboite.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <optional>
#include <utility>

namespace {

// The font of the context menu that a right click on `cible` opens, read while it is open.
std::optional<QFont> menu(QWidget* cible) {
    std::optional<QFont> police;
    lismenu(cible, [&](QMenu& m) { police = m.font(); });
    return police;
}

// The font of the error box's text: "1.3" is no number under the separator ",".
std::optional<QFont> boite(TForm1& f) {
    for (const auto& [champ, texte] :
         {std::pair{f.Edit2, "12"}, {f.Edit3, "45"}, {f.Edit4, "23,45"}}) {
        saisit(champ, texte);
    }
    std::optional<QFont> police;
    surboite([&] { QTest::mouseClick(f.commesure, Qt::LeftButton); },
             [&](const QMessageBox& box) {
                 if (const auto* texte =
                         box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                     police = texte->font();
                 }
             });
    return police;
}

// The font of the calendar's days, opened by a click on the picker's arrow.
std::optional<QFont> calendrier(TForm1& f) {
    QTest::mouseClick(f.datepick, Qt::LeftButton, {},
                      QPoint(f.datepick->width() - 6, f.datepick->height() / 2));
    QWidget* popup = f.datepick->calendarWidget()->window();
    if (!QTest::qWaitForWindowExposed(popup)) {
        return std::nullopt;
    }
    std::optional<QFont> police;
    if (const auto* jours = f.datepick->calendarWidget()->findChild<QTableView*>()) {
        police = jours->font();
    }
    QTest::keyClick(popup, Qt::Key_Escape);
    return police;
}

} // namespace

class Police : public QObject {
    Q_OBJECT

  private slots:
    void affichee_data();
    void affichee();
    void bureau_data();
    void bureau();
};

void Police::affichee_data() {
    QTest::addColumn<QString>("cible");
    QTest::newRow("fenêtre") << "fenetre";
    QTest::newRow("boîte d'erreur") << "boite";
    QTest::newRow("menu d'un champ") << "menu";
    QTest::newRow("calendrier") << "calendrier";
}

// The face actually drawn, as on the bare install: Liberation Sans everywhere.
void Police::affichee() {
    QFETCH(QString, cible);
    Banc banc(QDate(2003, 4, 29), u',');
    remplaceboite({}); // the real boxes
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    std::optional<QFont> police;
    if (cible == u"fenetre") {
        police = f.Label3->font();
    } else if (cible == u"boite") {
        police = boite(f);
    } else if (cible == u"menu") {
        police = menu(f.Edit1);
    } else {
        police = calendrier(f);
    }
    QVERIFY2(police.has_value(), "not shown");
    const QFontInfo vue(*police);
    QCOMPARE(vue.family(), QStringLiteral("Liberation Sans"));
    QVERIFY(!vue.fixedPitch());
}

void Police::bureau_data() {
    QTest::addColumn<QString>("famille"); // the desktop's face
    QTest::addColumn<double>("points");   // its size in points, or 0
    QTest::addColumn<int>("pixels");      // its size in pixels, or 0
    QTest::addColumn<QFont::Weight>("graisse");
    QTest::addColumn<bool>("italique");
    QTest::addColumn<QFont::StyleHint>("genre");
    QTest::addColumn<QString>("dessinee"); // the face drawn with the program's font
    QTest::addColumn<bool>("gardee");      // the desktop's font comes back unchanged

    // Fallbacks to Liberation Mono: the window's face at the desktop's size and style. (Where
    // fontconfig's rules answer these with Liberation Sans, the desktop's font stays as well.)
    QTest::newRow("Sans Serif, thème générique")
        << "Sans Serif" << 9.0 << 0 << QFont::Normal << false << QFont::AnyStyle
        << "Liberation Sans" << false;
    QTest::newRow("Cantarell absente, 11 pt") << "Cantarell" << 11.0 << 0 << QFont::Normal << false
                                              << QFont::AnyStyle << "Liberation Sans" << false;
    QTest::newRow("Noto Sans absente, gras italique")
        << "Noto Sans" << 10.0 << 0 << QFont::Bold << true << QFont::AnyStyle << "Liberation Sans"
        << false;
    QTest::newRow("Sans Serif en pixels") << "Sans Serif" << 0.0 << 13 << QFont::Normal << false
                                          << QFont::AnyStyle << "Liberation Sans" << false;
    // The desktop's own choice, or a fallback that is proportional: left as it is.
    QTest::newRow("Liberation Serif installée")
        << "Liberation Serif" << 10.0 << 0 << QFont::Normal << false << QFont::AnyStyle
        << "Liberation Serif" << true;
    QTest::newRow("Liberation Mono choisie")
        << "Liberation Mono" << 10.0 << 0 << QFont::Normal << false << QFont::AnyStyle
        << "Liberation Mono" << true;
    QTest::newRow("Monospace demandée") << "Monospace" << 10.0 << 0 << QFont::Normal << false
                                        << QFont::TypeWriter << "Liberation Mono" << true;
#ifdef _WIN32
    // Qt's Windows database lists the faces installed and nothing else (Wine's font
    // replacements are GDI's): an absent Arial falls back to Liberation Mono like any other.
    QTest::newRow("Arial absente") << "Arial" << 10.0 << 0 << QFont::Normal << false
                                   << QFont::AnyStyle << "Liberation Sans" << false;
#else
    // fontconfig's metric aliases answer Arial with its twin.
    QTest::newRow("Arial absente, sa jumelle Liberation Sans")
        << "Arial" << 10.0 << 0 << QFont::Normal << false << QFont::AnyStyle << "Liberation Sans"
        << true;
#endif
}

void Police::bureau() {
    QFETCH(QString, famille);
    QFETCH(double, points);
    QFETCH(int, pixels);
    QFETCH(QFont::Weight, graisse);
    QFETCH(bool, italique);
    QFETCH(QFont::StyleHint, genre);
    QFETCH(QString, dessinee);
    QFETCH(bool, gardee);
    QFont bureau(famille);
    if (pixels > 0) {
        bureau.setPixelSize(pixels);
    } else {
        bureau.setPointSizeF(points);
    }
    bureau.setWeight(graisse);
    bureau.setItalic(italique);
    bureau.setStyleHint(genre);

    const QFont police = policebureau(bureau);
    const QFontInfo vue(police);
    QCOMPARE(vue.family(), dessinee);
    if (gardee) {
        QCOMPARE(police, bureau);
    }
    QCOMPARE(police.pointSizeF(), bureau.pointSizeF());
    QCOMPARE(police.pixelSize(), bureau.pixelSize());
    QCOMPARE(vue.weight(), static_cast<int>(graisse));
    QCOMPARE(vue.italic(), italique);
}

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    Police test;
    return QTest::qExec(&test, argc, argv);
}

#include "police_test.moc"
