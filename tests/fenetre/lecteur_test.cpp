// What a screen reader hears: each result by its value and what it is, the picker by its name,
// the logo by what a click opens, the error box by what it shows. Read through Qt's
// accessibility interfaces, which the AT-SPI bridge passes on as they are.

#include "banc.h"
#include "regard.h"
#include "surboite.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDateEdit>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

namespace {

// Looks the control up by its object name. Gives null when no such widget exists or Qt has no
// accessible interface for it, so the caller must check before reading.
QAccessibleInterface* interface(TForm1& f, const QString& nom) {
    auto* w = f.findChild<QWidget*>(nom);
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

} // namespace

// Qt Test runs each slot once per row of the `_data` slot bearing its name. Every run builds its
// own Banc, so no row depends on what an earlier one typed or computed.
class Lecteur : public QObject {
    Q_OBJECT

  private slots:
    void textes_data();
    void textes();
    void resultats_data();
    void resultats();
    void boite_data();
    void boite();
};

// At start, 2003-04-29 under the French separator.
void Lecteur::textes_data() {
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("description");
    QTest::newRow("declinaison") << "Label1"
                                 << "14,28 °"
                                 << "Déclinaison";
    QTest::newRow("ascension droite") << "Label2"
                                      << "2 h 16 min"
                                      << "Ascension droite";
    // Before any computation the result label still holds its caption, so the name is "Rayon" and
    // the description alone tells which radius is meant.
    QTest::newRow("rayon avant calcul") << "etikrayon"
                                        << "Rayon"
                                        << "Rayon de la Terre";
    QTest::newRow("duree avant calcul") << "etikduree"
                                        << "Durée"
                                        << "Durée de redisparition";
    // An empty description is compared like the others: the picker must have none, not merely go
    // unchecked.
    QTest::newRow("date") << "datepick"
                          << "Date"
                          << "";
    QTest::newRow("logo") << "Image1"
                          << "Page de l'auteur sur la méthode"
                          << "Un clic ouvre dans le navigateur la page de l'auteur sur la mesure "
                             "du rayon de la Terre par la double disparition du Soleil.";
    QTest::newRow("champ de la hauteur") << "Edit1"
                                         << "H bâton (m)"
                                         << "";
}

// The window is never shown here: names and descriptions must already be right once the form is
// built.
void Lecteur::textes() {
    QFETCH(QString, controle);
    QFETCH(QString, nom);
    QFETCH(QString, description);
    Banc banc(QDate(2003, 4, 29), u',');
    QAccessibleInterface* i = interface(*banc.fenetre, controle);
    // QVERIFY leaves the function on failure, so a null interface is not dereferenced below.
    QVERIFY(i);
    QCOMPARE(i->text(QAccessible::Name), nom);
    QCOMPARE(i->text(QAccessible::Description), description);
}

// A result's name follows its text: after a computation it is the new value.
void Lecteur::resultats_data() {
    QTest::addColumn<bool>("mesure");
    QTest::addColumn<QStringList>("champs");
    QTest::addColumn<QString>("nom");
    // The third entry is the time and the fourth the radius; the one being computed is left at
    // "0". The rows nearly mirror each other: 6400 gives 12,39 s, while 12,39 gives 6405,1 km, the
    // displayed time having only two decimals.
    QTest::newRow("rayon") << true << QStringList{"1,3", "45", "12,39", "0"} << "6405,1 km";
    QTest::newRow("duree") << false << QStringList{"1,3", "45", "0", "6400"} << "12,39 s";
}

void Lecteur::resultats() {
    QFETCH(bool, mesure);
    QFETCH(QStringList, champs);
    QFETCH(QString, nom);
    Banc banc(QDate(2003, 4, 29), u',');
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    remplit(f, mesure, champs);
    QTest::mouseClick(boutonresultat(f, mesure).bouton, Qt::LeftButton);
    // Checked first, so that refused input shows up as an error box and not as a puzzling
    // difference in the text.
    QCOMPARE(banc.boites.size(), 0u);
    QLabel* resultat = boutonresultat(f, mesure).resultat;
    QCOMPARE(resultat->text(), nom);
    QCOMPARE(QAccessible::queryAccessibleInterface(resultat)->text(QAccessible::Name), nom);
}

// A text dropped into the time field from another program: the error box's text quotes it as
// it is, and what a screen reader is given of the box shows every character of it.
void Lecteur::boite_data() {
    QTest::addColumn<QString>("depose");
    QTest::addColumn<QString>("entendu");
    // A QString carries its length, so the NUL is an ordinary character and ",39" after it must
    // survive.
    QTest::newRow("NUL") << QStringLiteral("12") + QChar(0) + QStringLiteral(",39")
                         << QStringLiteral("12[U+0000],39");
    QTest::newRow("tabulation") << QStringLiteral("12\t,39") << QStringLiteral("12[tabulation],39");
    QTest::newRow("RLO") << QStringLiteral("\u202E12,39") << QStringLiteral("[U+202E]12,39");
    // Right-to-left letters are visible, so they must come through unchanged, unlike the override
    // character of the row above.
    QTest::newRow("hébreu") << QStringLiteral("שלום") << QStringLiteral("שלום");
}

void Lecteur::boite() {
    QFETCH(QString, depose);
    QFETCH(QString, entendu);
    Banc banc(QDate(2003, 4, 29), u',');
    remplaceboite({});
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    // The time is left empty so that the drop, which inserts at the cursor, makes the field hold
    // exactly the dropped text.
    remplit(f, true, {"1,3", "45", "", "0"});
    QMimeData donnees;
    donnees.setText(depose);
    const QPointF centre = QRectF(f.Edit2->rect()).center();
    // Enter, then drop, the order in which a real drag delivers them.
    QDragEnterEvent entree(centre.toPoint(), Qt::CopyAction, &donnees, Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(f.Edit2, &entree);
    QDropEvent depot(centre, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.Edit2, &depot);
    QCOMPARE(f.Edit2->text(), depose);

    // Filled while the box is open and compared afterwards: a failing QCOMPARE inside the lambda
    // would leave only the lambda, not the test.
    QString texte, valeur;
    QStringList accessibles;
    surboite([&] { QTest::mouseClick(f.commesure, Qt::LeftButton); },
             [&](QMessageBox& box) {
                 texte = box.text();
                 valeur = QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Value);
                 accessibles = textesaccessibles(box);
             });
    // With the tab row, the box's text keeps the raw tab between "12" and ",39", while the
    // accessible value reads '12[tabulation],39' followed by this same ending.
    const QString fin = QStringLiteral("' n'est pas une valeur en virgule flottante correcte.");
    QCOMPARE(texte, u'\'' + depose + fin);
    QCOMPARE(valeur, u'\'' + entendu + fin);
    QVERIFY(accessibles.contains(u'\'' + entendu + fin));
    for (const QString& t : accessibles) {
        // Percent-encoded so that a failure message shows the culprit: U+202E prints as %E2%80%AE.
        QVERIFY2(!invisibles(t), qPrintable(t.toUtf8().toPercentEncoding()));
    }
}

QTEST_MAIN(Lecteur)
#include "lecteur_test.moc"
