// The window as laid out: every control where the layout puts it, in its colours and fonts;
// the Tab cycle; scrolling; a picture of the whole window for anyone to look at.

#include "banc.h"
#include "image.h"
#include "police.h"

#include <QDateEdit>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Colours by their layout names; the desktop's own from its palette.
QColor couleur(const QString& nom) {
    // The palette is read at each call, so the expected desktop colours follow whatever theme the
    // test runs under, while the names further down are fixed values.
    const QPalette bureau = QApplication::palette();
    if (nom == u"clBtnFace") {
        return bureau.color(QPalette::Button);
    }
    if (nom == u"clWindow") {
        return bureau.color(QPalette::Base);
    }
    if (nom == u"clWindowText") {
        return bureau.color(QPalette::WindowText);
    }
    if (nom == u"clBlack") {
        return QColor(0, 0, 0);
    }
    if (nom == u"clGreen") {
        return QColor(0, 128, 0);
    }
    if (nom == u"clBlue") {
        return QColor(0, 0, 255);
    }
    if (nom == u"clMoneyGreen") {
        return QColor(192, 220, 192);
    }
    if (nom == u"clSkyBlue") {
        return QColor(166, 202, 240);
    }
    // An unlisted name gives an invalid colour, which equals no valid one, so a misspelt name in
    // the layout table fails the colour comparison in controles().
    return {};
}

// The stops by object name, in the order Tab must visit them. It is not the order on screen: Edit2
// comes before Edit3 although Edit3 stands to its left (x 133 against 242). The row numbers in
// selectionentree_data() are indexes into this list.
const QStringList tabulation = {"Calcul",    "datepick", "Edit1", "Edit2", "Edit3", "Edit4",
                                "commesure", "Edit5",    "Edit6", "Edit7", "Edit8", "comprev"};

} // namespace

class Disposition : public QObject {
    Q_OBJECT

  private slots:
    void controles_data();
    void controles();
    void fenetre();
    void tabulationavant();
    void tabulationarriere();
    void selectionentree_data();
    void selectionentree();
    void defilement_data();
    void defilement();
    void face_data();
    void face();
    void logo();
    void image();
};

// One row per control, named after its object name, which controles() uses to find the widget.
// Positions are relative to the parent: Edit1 at 24, 48 in GroupBox3, itself at 8, 104, stands at
// 32, 152 in the client area.
void Disposition::controles_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place"); // labels: width and height 0, they fit their text
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("fond");
    QTest::addColumn<QString>("encre");
    QTest::addColumn<QString>("texte");

    // An empty ground and ink mark the buttons, which controles() compares with the desktop's
    // palette instead. An empty text is still checked for a line edit (Edit2 must start empty) but
    // skipped for labels and for the date picker.
    const auto ligne = [](const char* nom, const char* parent, QRect place, int pixels,
                          const char* fond, const char* encre, const char* texte) {
        QTest::newRow(nom) << QString(parent) << place << pixels << QString(fond) << QString(encre)
                           << QString::fromUtf8(texte);
    };
    // clang-format off
    ligne("Image1",    "client",    {407, 60, 45, 45},  11, "clBtnFace",    "clWindowText", "");
    ligne("Calcul",    "client",    {56, 64, 145, 25},  11, "",             "",             "Calcul Déclinaison");
    ligne("datepick",  "client",    {16, 16, 129, 28},  16, "clMoneyGreen", "clBlack",      "");
    ligne("GroupBox1", "client",    {176, 8, 129, 41},  11, "clBtnFace",    "clWindowText", "Déclinaison");
    ligne("GroupBox2", "client",    {328, 8, 129, 41},  11, "clBtnFace",    "clWindowText", "Ascension droite");
    // The two lower frames set the extent of the client area: 8 + 449 = 457 across, and 240 + 121
    // = 361 down for GroupBox4. Moving or enlarging either changes the size fenetre() expects and
    // the limits the scrolling rows are built on.
    ligne("GroupBox3", "client",    {8, 104, 449, 121}, 11, "clBtnFace",    "clBlue",       "Mesure (calcul du rayon de la Terre à partir de la durée de redisparition)");
    ligne("GroupBox4", "client",    {8, 240, 449, 121}, 11, "clBtnFace",    "clGreen",      "Prévision (calcul de la durée de redisparition en fonction de la date et de la position)");
    // Label1 and Label2 show results computed for the date, so their texts are left empty here and
    // not compared.
    ligne("Label1",    "GroupBox1", {40, 17, 0, 0},     13, "clBtnFace",    "clGreen",      "");
    ligne("Label2",    "GroupBox2", {40, 17, 0, 0},     13, "clBtnFace",    "clGreen",      "");
    ligne("Label3",    "GroupBox3", {24, 24, 0, 0},     11, "clBtnFace",    "clWindowText", "H bâton (m)");
    ligne("Label4",    "GroupBox3", {221, 24, 0, 0},    11, "clBtnFace",    "clWindowText", "Durée redisparition (s)");
    ligne("Label5",    "GroupBox3", {138, 24, 0, 0},    11, "clBtnFace",    "clWindowText", "Latitude (°)");
    ligne("Label6",    "GroupBox3", {344, 24, 0, 0},    11, "clBtnFace",    "clWindowText", "Déclinaison Soleil (°)");
    ligne("etikrayon", "GroupBox3", {256, 82, 0, 0},    16, "clSkyBlue",    "clBlue",       "Rayon");
    ligne("Edit1",     "GroupBox3", {24, 48, 65, 21},   11, "clWindow",     "clBlue",       "1.3");
    ligne("Edit2",     "GroupBox3", {242, 48, 65, 21},  11, "clWindow",     "clBlue",       "");
    ligne("Edit3",     "GroupBox3", {133, 48, 65, 21},  11, "clWindow",     "clBlue",       "");
    ligne("Edit4",     "GroupBox3", {352, 48, 65, 21},  11, "clWindow",     "clBlue",       "14.28");
    ligne("commesure", "GroupBox3", {120, 80, 89, 25},  11, "",             "",             "calcul rayon");
    ligne("Label7",    "GroupBox4", {24, 24, 0, 0},     11, "clBtnFace",    "clWindowText", "H bâton (m)");
    ligne("etikduree", "GroupBox4", {256, 82, 0, 0},    16, "clMoneyGreen", "clGreen",      "Durée");
    ligne("Label9",    "GroupBox4", {136, 24, 0, 0},    11, "clBtnFace",    "clWindowText", "Latitude (°)");
    ligne("Label10",   "GroupBox4", {232, 24, 0, 0},    11, "clBtnFace",    "clWindowText", "Déclinaison Soleil (°)");
    ligne("Label11",   "GroupBox4", {344, 24, 0, 0},    11, "clBtnFace",    "clWindowText", "Rayon Terre (km)");
    ligne("Edit5",     "GroupBox4", {24, 48, 65, 21},   11, "clWindow",     "clGreen",      "1.3");
    ligne("Edit6",     "GroupBox4", {133, 48, 65, 21},  11, "clWindow",     "clGreen",      "");
    ligne("Edit7",     "GroupBox4", {242, 48, 65, 21},  11, "clWindow",     "clGreen",      "14.28");
    ligne("Edit8",     "GroupBox4", {352, 48, 65, 21},  11, "clWindow",     "clGreen",      "6400");
    ligne("comprev",   "GroupBox4", {120, 80, 89, 25},  11, "",             "",             "Calcul durée");
    // clang-format on
}

void Disposition::controles() {
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(int, pixels);
    QFETCH(QString, fond);
    QFETCH(QString, encre);
    QFETCH(QString, texte);

    Banc banc(QDate(2003, 4, 29));
    auto* w = banc.fenetre->findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->pos(), place.topLeft());
    auto* etiquette = qobject_cast<QLabel*>(w);
    if (place.width() == 0) {
        QVERIFY(etiquette);
        QVERIFY(w->autoFillBackground());
        QCOMPARE(w->size(), w->sizeHint()); // fits its text
    } else {
        QCOMPARE(w->size(), place.size());
    }
    QCOMPARE(w->font().pixelSize(), pixels);
    QCOMPARE(QFontInfo(w->font()).pixelSize(), pixels);
    // The layout's face or one that stands for it, drawn as itself.
    QVERIFY2(faces().contains(QFontInfo(w->font()).family()),
             qPrintable(QFontInfo(w->font()).family()));

    const bool saisie = qobject_cast<QLineEdit*>(w) || qobject_cast<QDateEdit*>(w);
    if (qobject_cast<QPushButton*>(w)) {
        // Buttons keep the desktop's button colours whatever their frame's colour.
        QCOMPARE(w->palette().color(QPalette::ButtonText),
                 QApplication::palette().color(QPalette::ButtonText));
        QCOMPARE(w->palette().color(QPalette::Button),
                 QApplication::palette().color(QPalette::Button));
        QVERIFY(!static_cast<QPushButton*>(w)->autoDefault());
        QVERIFY(!static_cast<QPushButton*>(w)->isDefault());
    } else {
        QCOMPARE(w->palette().color(saisie ? QPalette::Base : QPalette::Window), couleur(fond));
        QCOMPARE(w->palette().color(saisie ? QPalette::Text : QPalette::WindowText),
                 couleur(encre));
    }
    if (auto* bouton = qobject_cast<QPushButton*>(w)) {
        QCOMPARE(bouton->text(), texte);
    } else if (auto* champ = qobject_cast<QLineEdit*>(w)) {
        QCOMPARE(champ->text(), texte);
        QVERIFY(champ->hasFrame());
        QCOMPARE(champ->maxLength(), 32767); // Qt's default limit
        QVERIFY(!champ->accessibleName().isEmpty());
    } else if (auto* cadre = qobject_cast<QGroupBox*>(w)) {
        QCOMPARE(cadre->title(), texte);
        QCOMPARE(cadre->focusPolicy(), Qt::NoFocus);
        QVERIFY(cadre->autoFillBackground());
    } else if (etiquette && !texte.isEmpty()) {
        QCOMPARE(etiquette->text(), texte);
    }
    if (etiquette) {
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    }
}

void Disposition::fenetre() {
    const QFont bureau = QGuiApplication::font();
    Banc banc(QDate(2003, 4, 29));
    // The window's font is its own: boxes and menus keep the desktop's.
    QCOMPARE(QGuiApplication::font(), bureau);
    QVERIFY(QGuiApplication::font() != banc.fenetre->font());
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    QCOMPARE(f.windowTitle(), QStringLiteral("Halvoran"));
    QCOMPARE(f.frameGeometry().topLeft(), QPoint(211, 109));
    // The outer size counts the frame the platform reports, on each axis where the frame is no
    // larger than the designed one (8 x 27); where it is larger, the client area keeps its
    // designed size. With no frame reported, the designed client area. Qt on Windows counts only
    // the caption bar (it takes the side and bottom borders for the invisible resize handles of
    // Windows 10 and 11): under Wine's frame 0 x 30, so 472 x 367 inside and 472 x 397 outside;
    // on Windows 10 and 11 at 96 dpi 0 x 31 by their metrics, 472 x 398 outside.
    const QSize cadre = f.frameGeometry().size() - f.geometry().size();
    const QSize client = (QSize(472, 394) - cadre).expandedTo(QSize(464, 367));
    QCOMPARE(f.size(), cadre.isNull() ? QSize(464, 367) : client);
    QCOMPARE(f.palette().color(QPalette::Window), couleur("clBtnFace"));
    QCOMPARE(f.font().pixelSize(), 11);
    QCOMPARE(f.defilement->focusPolicy(), Qt::NoFocus);
    QCOMPARE(f.defilement->frameShape(), QFrame::NoFrame);
    QCOMPARE(f.client->size(), QSize(457, 361));
    QCOMPARE(focus(), QStringLiteral("Calcul")); // the first stop when first active
}

void Disposition::tabulationavant() {
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    QCOMPARE(focus(), tabulation.front());
    // The loop runs one step past the last stop: at i = 12, 12 % 12 gives 0, so the Tab pressed on
    // comprev must come back to Calcul. A single Tab must also leave datepick, where a plain
    // QDateEdit would first walk through its sections.
    for (qsizetype i = 1; i <= tabulation.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focus(), tabulation[i % tabulation.size()]);
    }
}

void Disposition::tabulationarriere() {
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    // From Calcul, the first step back must wrap to comprev, index 11, and the twelfth returns to
    // Calcul. Qt reports Shift+Tab as Key_Backtab with the Shift modifier, hence both.
    for (qsizetype i = tabulation.size() - 1; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focus(), tabulation[i]);
    }
}

void Disposition::selectionentree_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("texte");
    // The count is the field's index in tabulation, since the focus starts on index 0: two Tabs
    // reach Edit1, five Edit4, ten Edit8. A change in the Tab order must be carried over here.
    QTest::newRow("Edit1 par Tab") << 2 << "Edit1"
                                   << "1.3";
    QTest::newRow("Edit4 par Tab") << 5 << "Edit4"
                                   << "14.28";
    QTest::newRow("Edit8 par Tab") << 10 << "Edit8"
                                   << "6400";
}

void Disposition::selectionentree() {
    QFETCH(int, tabs);
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    for (int i = 0; i < tabs; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    auto* e = banc.fenetre->findChild<QLineEdit*>(champ);
    QCOMPARE(focus(), champ);
    // Entering by Tab must select the whole text, which is what lets the single key below replace
    // it.
    QCOMPARE(e->selectedText(), texte);
    // Typing replaces the whole text.
    QTest::keyClicks(e, "7");
    QCOMPARE(e->text(), QStringLiteral("7"));

    // A mouse click places the caret and selects nothing.
    QTest::mouseClick(banc.fenetre->Calcul, Qt::LeftButton);
    // The focus has to be out of the field before the click, so that the click enters it afresh;
    // this makes sure of it even where clicking a button does not move the focus.
    banc.fenetre->Calcul->setFocus();
    QTest::mouseClick(e, Qt::LeftButton);
    QCOMPARE(focus(), champ);
    QVERIFY(!e->hasSelectedText());
}

void Disposition::defilement_data() {
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<bool>("horizontale");
    QTest::addColumn<bool>("verticale");
    // The client area measures 457 by 361, and a bar is expected only in a direction where the
    // window is smaller. The one-bar rows leave ample room the other way: 500 high is 139 more
    // than needed, so the horizontal bar's own height does not call up a vertical one.
    QTest::newRow("conçue") << QSize(464, 367) << false << false;
    QTest::newRow("juste") << QSize(457, 361) << false << false;
    QTest::newRow("agrandie") << QSize(900, 700) << false << false;
    QTest::newRow("etroite") << QSize(300, 500) << true << false;
    QTest::newRow("basse") << QSize(600, 200) << false << true;
    QTest::newRow("petite") << QSize(200, 150) << true << true;
}

void Disposition::defilement() {
    QFETCH(QSize, taille);
    QFETCH(bool, horizontale);
    QFETCH(bool, verticale);
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    // The 29 controls: the window's and the frames' own children.
    QHash<QString, QRect> avant;
    // The search is recursive and also finds the inner parts of compound widgets, such as the date
    // picker's line edit; the test on the parent keeps only the controls of the layout.
    const auto controles = [&] {
        QList<const QWidget*> liste;
        for (const QWidget* w : banc.fenetre->client->findChildren<QWidget*>()) {
            if (w->parentWidget() == banc.fenetre->client ||
                qobject_cast<const QGroupBox*>(w->parentWidget())) {
                liste << w;
            }
        }
        return liste;
    };
    for (const QWidget* w : controles()) {
        avant.insert(w->objectName(), w->geometry());
    }
    // The rectangles are keyed by name, so a missing name or one used twice would also bring the
    // count below 29, the number of rows in controles_data().
    QCOMPARE(avant.size(), 29);
    banc.fenetre->resize(taille);
    // A window manager may apply the new size later, so it is waited for; the short wait after it
    // lets the scroll area settle its bars before they are read.
    QTRY_COMPARE(banc.fenetre->size(), taille);
    QTest::qWait(10);
    QCOMPARE(banc.fenetre->defilement->horizontalScrollBar()->isVisible(), horizontale);
    QCOMPARE(banc.fenetre->defilement->verticalScrollBar()->isVisible(), verticale);
    for (const QWidget* w : controles()) {
        // Resizing may only show or hide bars: no control moves or stretches, whether the window
        // grows or shrinks.
        QCOMPARE(w->geometry(), avant.value(w->objectName()));
    }
    // The client area stays in the top left corner, neither scrolled by the resize nor centred
    // when the window is larger, as at 900 by 700.
    QCOMPARE(banc.fenetre->client->pos(), QPoint(0, 0));
}

void Disposition::face_data() {
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("choisie");

    const QString absente = QStringLiteral("Halvoran Absente");
    QTest::newRow("absente, puis Liberation Sans")
        << QStringList{absente, QStringLiteral("Liberation Sans")} << "Liberation Sans";
    QTest::newRow("la première listée")
        << QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Sans")}
        << "Liberation Serif";
    QTest::newRow("aucune") << QStringList{absente} << QString();
}

// The window's face: the first that is there and drawn at the window's heights.
void Disposition::face() {
    QFETCH(QStringList, candidates);
    QFETCH(QString, choisie);
    QCOMPARE(premiereexacte(candidates), choisie);
    QVERIFY(!famille().isEmpty());
}

void Disposition::logo() {
    const QImage source = lireimage(imagelogo);
    // The picture is one column wider than its label, so it must be cropped and not merely
    // displayed.
    QCOMPARE(source.size(), QSize(46, 45));
    Banc banc(QDate(2003, 4, 29));
    const QLabel* image = banc.fenetre->Image1;
    QCOMPARE(image->size(), QSize(45, 45));
    QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
    const QImage vue = image->pixmap().toImage();
    QCOMPARE(vue.size(), QSize(45, 45));
    // Drawn at 0, 0: the left 45 columns, the 46th lost.
    for (const QPoint p : {QPoint(0, 0), QPoint(44, 0), QPoint(22, 22), QPoint(44, 44)}) {
        QCOMPARE(vue.pixelColor(p).rgb(), source.pixelColor(p).rgb());
    }
    // Under the measurement frame, which is drawn over the picture's bottom row.
    const auto enfants = banc.fenetre->client->children();
    // Among siblings, later children are drawn above earlier ones. The picture starts at y 60 and
    // is 45 high, so its last row is y 104, where GroupBox3 begins; created in the other order,
    // the picture would cover the frame's top edge.
    QVERIFY(enfants.indexOf(banc.fenetre->Image1) < enfants.indexOf(banc.fenetre->GroupBox3));
}

// A picture of the window in the build tree, to be looked at; read back from the file, it
// shows the layout's grounds painted where the controls are, and the logo.
void Disposition::image() {
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    QVERIFY(f.grab().save(QStringLiteral(FENETRE_PNG)));
    const QImage vue(QStringLiteral(FENETRE_PNG));
    // Holds where one unit is one pixel. The points read below rely on it, since they are window
    // coordinates used directly as pixel coordinates.
    QCOMPARE(vue.size(), f.size());

    // A point of each control's own ground, away from its text and border.
    const struct {
        // Each point is in the control's own coordinates and is mapped to the window before it is
        // read. In the two frames, 440, 112 is 9 pixels short of the right and bottom edges; in
        // the result labels, 1, 1 is the corner before the text begins.
        QWidget* controle;
        QPoint point;
        const char* fond;
    } grounds[] = {
        {f.client, {460, 364}, "clBtnFace"},    {f.GroupBox3, {440, 112}, "clBtnFace"},
        {f.GroupBox4, {440, 112}, "clBtnFace"}, {f.etikrayon, {1, 1}, "clSkyBlue"},
        {f.etikduree, {1, 1}, "clMoneyGreen"},  {f.Edit2, {32, 10}, "clWindow"},
        {f.Edit6, {32, 10}, "clWindow"},        {f.datepick, {3, 3}, "clMoneyGreen"},
    };
    // The client's point, 460, 364, lies just past its 457 by 361 extent, in the strip that a 464
    // by 367 window leaves to the right and below, so it shows that the same ground continues
    // there.
    for (const auto& g : grounds) {
        const QPoint p = g.controle->mapTo(&f, g.point);
        // The names have the form #rrggbb, so alpha and the way each colour is stored do not enter
        // the comparison.
        QCOMPARE(vue.pixelColor(p).name(), couleur(g.fond).name());
    }
    const QImage logo = lireimage(imagelogo);
    // Its bottom row lies under the measurement frame's ground.
    const QPoint coin = f.Image1->mapTo(&f, QPoint(0, 0));
    // The last point stops at row 43, which falls at y 103 of the client area, the last row above
    // the frame. logo() can use row 44 because it reads the label's pixmap and not the painted
    // window.
    for (const QPoint p : {QPoint(0, 0), QPoint(44, 0), QPoint(22, 22), QPoint(44, 43)}) {
        QCOMPARE(vue.pixelColor(coin + p).name(), logo.pixelColor(p).name());
    }
}

// Supplies main() with the QApplication that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(Disposition)
#include "disposition_test.moc"
