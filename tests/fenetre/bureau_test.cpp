// The window as a desktop shows it: titles as the platform formats them, the client size
// against the desktop's frame, the calendar's place and look, a click then digits in the
// picker, Tab into view, and the gap around the frames' captions.

#include "application.h"
#include "banc.h"
#include "creation.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <stdexcept>

namespace {

// The title the X11 and Wayland platforms hand to the desktop: Qt appends " — " and the
// application's display name, when one has been set, to every title that does not already end
// with it. The offscreen platform shows no title, so the rule is applied here.
QString titreplateforme(const QString& titre) {
    // Without a display name of its own, Qt gives the application name instead, and follows it.
    const QString nom = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(nom + u'~');
    const QString affiche = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(nom);
    if (affiche == nom + u'~' || titre.endsWith(affiche)) {
        return titre;
    }
    return titre + QStringLiteral(" — ") + affiche;
}

// Runs `action`, which opens a real modal box; gives that box's title as the platform would
// show it, and dismisses the box.
QString titreboite(const std::function<void()>& action) {
    QString vu = QStringLiteral("(no box)");
    QTimer guetteur;
    guetteur.setInterval(10);
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            vu = titreplateforme(boite->windowTitle());
            boite->button(QMessageBox::Ok)->click();
        }
    });
    guetteur.start();
    action();
    return vu;
}

// The calendar's popup window, open.
QWidget* ouvre(TForm1& f) {
    f.datepick->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f.datepick, Qt::Key_F4);
    QWidget* popup = f.datepick->calendarWidget()->window();
    return QTest::qWaitForWindowExposed(popup) ? popup : nullptr;
}

bool envue(const TForm1& f, const QWidget* w) {
    const QWidget* vue = f.defilement->viewport();
    const QRect place(w->mapTo(vue, QPoint(0, 0)), w->size());
    return vue->rect().contains(place);
}

} // namespace

class Bureau : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void titres_data();
    void titres();
    void taille_data();
    void taille();
    void calendrierplace_data();
    void calendrierplace();
    void calendrieraspect();
    void clicdate_data();
    void clicdate();
    void tabulationvisible_data();
    void tabulationvisible();
    void legende_data();
    void legende();
};

void Bureau::initTestCase() {
    TApplication::nomme();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Halvoran"));
    QVERIFY(!QGuiApplication::desktopFileName().isEmpty());
}

void Bureau::titres_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("titre");
    QTest::newRow("main window") << "fenetre"
                                 << "Halvoran";
    QTest::newRow("warning") << "avertissement"
                             << "Problème";
    QTest::newRow("error box") << "faute"
                               << "Halvoran";
    QTest::newRow("start-up failure") << "echec"
                                      << "Erreur d'application";
}

void Bureau::titres() {
    QFETCH(QString, cas);
    QFETCH(QString, titre);
    Banc banc(QDate(2003, 4, 29), u',');
    remplaceboite({}); // the real boxes
    TForm1& f = *banc.fenetre;
    QVERIFY(banc.montre());
    QString vu;
    if (cas == u"fenetre") {
        vu = titreplateforme(f.windowTitle());
    } else if (cas == u"avertissement") {
        remplit(f, true, {"1,3", "70", "12", "23,45"});
        vu = titreboite([&] { QTest::mouseClick(f.commesure, Qt::LeftButton); });
    } else if (cas == u"faute") {
        // The untouched "1.3" is not a number with the separator ",".
        for (const auto& [champ, texte] :
             {std::pair{f.Edit2, "12"}, {f.Edit3, "45"}, {f.Edit4, "23,45"}}) {
            saisit(champ, texte);
        }
        vu = titreboite([&] { QTest::mouseClick(f.commesure, Qt::LeftButton); });
    } else {
        vu = titreboite([] { QVERIFY(!creefenetre([] { throw std::runtime_error("essai"); })); });
    }
    QCOMPARE(vu, titre);
}

void Bureau::taille_data() {
    QTest::addColumn<QSize>("bordure"); // outer size less client size
    QTest::addColumn<QSize>("client");
    QTest::newRow("designed frame") << QSize(8, 27) << QSize(464, 367);
    QTest::newRow("openbox 20-px title") << QSize(2, 25) << QSize(470, 369);
    QTest::newRow("openbox 42-px title") << QSize(2, 47) << QSize(470, 367);
    QTest::newRow("wide border") << QSize(20, 27) << QSize(464, 367);
    QTest::newRow("wide and tall") << QSize(12, 52) << QSize(464, 367);
}

void Bureau::taille() {
    QFETCH(QSize, bordure);
    QFETCH(QSize, client);
    QCOMPARE(TForm1::tailleinterieure(bordure), client);
}

void Bureau::calendrierplace_data() {
    QTest::addColumn<QPoint>("position"); // the window's, on the 800 x 600 offscreen screen
    QTest::addColumn<bool>("aligne");     // whether the popup can reach the picker's right edge
    QTest::newRow("designed place") << QPoint(211, 109) << true;
    QTest::newRow("screen's left edge") << QPoint(0, 109) << false;
    QTest::newRow("near the bottom") << QPoint(211, 480) << true;
}

void Bureau::calendrierplace() {
    QFETCH(QPoint, position);
    QFETCH(bool, aligne);
    Banc banc(QDate(2003, 4, 29));
    TForm1& f = *banc.fenetre;
    f.move(position);
    QVERIFY(banc.montre());
    QWidget* popup = ouvre(f);
    QVERIFY(popup);
    const QRect picker(f.datepick->mapToGlobal(QPoint(0, 0)), f.datepick->size());
    const QRect place = popup->frameGeometry();
    QVERIFY2(place.width() > picker.width(), "the popup is wider than the picker");
    const QRect ecran = f.screen()->availableGeometry();
    if (aligne) {
        QCOMPARE(place.right(), picker.right());
    } else {
        // As far as the screen lets it go.
        QVERIFY(place.left() < picker.left());
    }
    QVERIFY(ecran.contains(place));
    // Below the picker, or above it where the screen ends.
    QVERIFY(place.top() >= picker.bottom() || place.bottom() <= picker.top());
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
}

void Bureau::calendrieraspect() {
    Banc banc(QDate(2003, 4, 29));
    TForm1& f = *banc.fenetre;
    QVERIFY(banc.montre());
    QWidget* popup = ouvre(f);
    QVERIFY(popup);
    const QCalendarWidget* mois = f.datepick->calendarWidget();
    const QPalette bureau = QApplication::palette();
    for (const auto role : {QPalette::Base, QPalette::Window, QPalette::Text}) {
        QCOMPARE(mois->palette().color(role), bureau.color(role));
    }
    QCOMPARE(mois->font(), QApplication::font());
    // The picker keeps its own look.
    QCOMPARE(f.datepick->palette().color(QPalette::Base), QColor(192, 220, 192));
    QCOMPARE(f.datepick->font().pixelSize(), 16);
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());

    // It follows the desktop when its palette changes.
    QPalette sombre = bureau;
    sombre.setColor(QPalette::Base, QColor(30, 30, 30));
    QApplication::setPalette(sombre);
    const auto suit = [&] {
        return mois->palette().color(QPalette::Base) == QColor(30, 30, 30);
    };
    const bool suivi = QTest::qWaitFor(suit);
    const QColor picker = f.datepick->palette().color(QPalette::Base);
    QApplication::setPalette(bureau);
    QVERIFY(suivi);
    QCOMPARE(picker, QColor(192, 220, 192));
}

void Bureau::clicdate_data() {
    QTest::addColumn<QString>("partie"); // what the click lands on, as shown: "28" or "2003"
    QTest::addColumn<QString>("frappe");
    QTest::addColumn<QDate>("date");
    QTest::newRow("day 21") << "28"
                            << "21" << QDate(2003, 4, 21);
    QTest::newRow("day 5") << "28"
                           << "5" << QDate(2003, 4, 5);
    QTest::newRow("year 1999") << "2003"
                               << "1999" << QDate(1999, 4, 28);
}

// A click into a part of the date, then digits: they replace that part. Nothing is computed.
void Bureau::clicdate() {
    QFETCH(QString, partie);
    QFETCH(QString, frappe);
    QFETCH(QDate, date);
    Banc banc(QDate(2003, 4, 28));
    TForm1& f = *banc.fenetre;
    QVERIFY(banc.montre());
    const QString label1 = f.Label1->text();
    QLineEdit* champ = champdate(f);
    const int debut = static_cast<int>(champ->text().indexOf(partie));
    QVERIFY2(debut >= 0, qPrintable(champ->text()));
    const QPoint point = apres(champ, debut + 1);
    f.Calcul->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(champ, Qt::LeftButton, {}, point);
    QCoreApplication::processEvents(); // as between a user's click and key
    QTest::keyClicks(QApplication::focusWidget(), frappe);
    QCOMPARE(f.datepick->date(), date);
    QTest::qWait(20);
    QCOMPARE(f.Label1->text(), label1);
}

void Bureau::tabulationvisible_data() {
    QTest::addColumn<QString>("touche");
    QTest::addColumn<bool>("enbas"); // the view scrolled to its bottom first
    QTest::addColumn<QString>("suivant");
    QTest::newRow("Tab") << "Tab" << false << "Edit1";
    QTest::newRow("Shift+Tab") << "Backtab" << true << "Calcul";
}

// Tab out of the picker, in a window smaller than its controls: the next control comes into
// view, as for every other Tab step.
void Bureau::tabulationvisible() {
    QFETCH(QString, touche);
    QFETCH(bool, enbas);
    QFETCH(QString, suivant);
    Banc banc(QDate(2003, 4, 29));
    TForm1& f = *banc.fenetre;
    QVERIFY(banc.montre());
    f.resize(470, 110);
    QTRY_VERIFY(f.defilement->verticalScrollBar()->isVisible());
    f.datepick->setFocus(Qt::TabFocusReason);
    if (enbas) {
        f.defilement->verticalScrollBar()->setValue(f.defilement->verticalScrollBar()->maximum());
    }
    QWidget* cible = f.client->findChild<QWidget*>(suivant);
    QVERIFY(cible);
    QVERIFY(!envue(f, cible));
    QTest::keyClick(QApplication::focusWidget(), touche == u"Tab" ? Qt::Key_Tab : Qt::Key_Backtab,
                    touche == u"Tab" ? Qt::NoModifier : Qt::ShiftModifier);
    QCOMPARE(focus(), suivant);
    QVERIFY(envue(f, cible));
}

void Bureau::legende_data() {
    QTest::addColumn<QString>("cadre");
    for (const char* nom : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4"}) {
        QTest::newRow(nom) << nom;
    }
}

// The border's top line stops short of the caption on both sides; the caption stays 8 px from
// the frame's left edge.
void Bureau::legende() {
    QFETCH(QString, cadre);
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    auto* boite = banc.fenetre->client->findChild<QGroupBox*>(cadre);
    QVERIFY(boite);
    const QImage vue = boite->grab().toImage();
    const QFontMetrics mesure(boite->font());
    const int ligne = mesure.height() / 2 - 1; // the border's top line
    const QColor fond = boite->palette().color(QPalette::Window);
    const int largeur = mesure.horizontalAdvance(boite->title());
    const auto bord = [&](int x) {
        return vue.pixelColor(x, ligne) != fond;
    };
    QVERIFY2(bord(3), "the border runs along the top");
    QVERIFY2(bord(8 + largeur + 4), "the border goes on after the caption");
    for (const int x : {6, 7, 8 + largeur, 8 + largeur + 1}) {
        QVERIFY2(!bord(x), qPrintable(QStringLiteral("border at x = %1").arg(x)));
    }
    // Ink within the caption's first pixel columns: it starts at 8 px, not further right.
    bool encre = false;
    for (int y = 0; y < mesure.height(); ++y) {
        for (int x = 8; x < 8 + mesure.horizontalAdvance(boite->title().left(1)); ++x) {
            encre = encre || vue.pixelColor(x, y) != fond;
        }
    }
    QVERIFY(encre);
    for (int y = 0; y < mesure.height(); ++y) {
        QCOMPARE(vue.pixelColor(7, y), fond);
    }
}

QTEST_MAIN(Bureau)
#include "bureau_test.moc"
