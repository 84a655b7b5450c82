// The numbers as the window shows them, for rows of the solar position's and the double
// sunset's tables: the window opened on a day, a frame's four fields typed, its button pressed,
// then every text it shows. The same rows run in every build, this machine's and the arm64
// cross-build's under qemu, so that the window writes the same texts on both processors: its
// own arithmetic (the number texts, the layout) as well as the core's, which the recorded table
// already compares bit for bit.

#include "banc.h"

#include <QLabel>

class Chiffres : public QObject {
    Q_OBJECT

  private slots:
    void lignes_data();
    void lignes();
};

void Chiffres::lignes_data() {
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QChar>("separateur");
    QTest::addColumn<QString>("cadre");      // "mesure" or "prevision"
    QTest::addColumn<QStringList>("champs"); // typed into the frame's columns, left to right
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("resultat");   // the frame's result label
    QTest::addColumn<QStringList>("boites"); // from the window's creation on

    const auto ligne = [](const char* nom, QDate jour, char separateur, const char* cadre,
                          QStringList champs, const char* label1, const char* label2,
                          const char* resultat, QStringList boites) {
        QTest::newRow(nom) << jour << QChar(separateur) << QString(cadre) << champs
                           << QString::fromUtf8(label1) << QString::fromUtf8(label2)
                           << QString::fromUtf8(resultat) << boites;
    };
    // Columns: h, latitude, time, declination; h, latitude, declination, radius. The height of
    // the overflow, 10^296 m, is typed as its 297 digits: the exponent mark cannot be typed.
    const QString invalide = erreur("Opération en virgule flottante incorrecte.");
    const QString zero = erreur("Division par zéro en virgule flottante.");
    const QString debordement = erreur("Débordement en virgule flottante.");
    const QString pasvisible = avertissement("Le Soleil n'est pas visible...");
    const QString recouche = avertissement("Le Soleil ne se recouche pas...");
    const char* dixpuissance296 = "1"
                                  "0000000000000000000000000000000000000000000000000000000000000000"
                                  "0000000000000000000000000000000000000000000000000000000000000000"
                                  "0000000000000000000000000000000000000000000000000000000000000000"
                                  "0000000000000000000000000000000000000000000000000000000000000000"
                                  "0000000000000000000000000000000000000000";
    // clang-format off
    ligne("2003-04-29 prevision 45 0",    {2003, 4, 29},  '.', "prevision", {"1.3", "45", "0", "6400"},           "14.28 °",  "2 h 16 min",  "12.39 s",     {});
    ligne("2024-06-21 mesure 45 20",      {2024, 6, 21},  '.', "mesure",    {"1.3", "45", "14.16", "20"},         "23.45 °",  "5 h 58 min",  "6401.6 km",   {});
    ligne("2024-12-21 mesure 0 0,000146", {2024, 12, 21}, ',', "mesure",    {"1,3", "0", "0,000146", "0"},        "-23,45 °", "18 h 0 min",  "11709359031163,3 km", {});
    ligne("2024-09-22 prevision R 0",     {2024, 9, 22},  ',', "prevision", {"1,3", "45", "0", "0"},              ",21 °",    "12 h 5 min",  "30547,01 s",  {});
    ligne("2024-03-20 mesure t 40000",    {2024, 3, 20},  '.', "mesure",    {"1.3", "45", "40000", "0"},          "-.05 °",   "23 h 52 min", " km",         {});
    ligne("2024-03-22 jour de faute",     {2024, 3, 22},  '.', "prevision", {"1.3", "70", "23.45", "6400"},       ".74 °",    "Label2",      "Durée",       {invalide, recouche});
    ligne("1900-12-31 mesure sans coucher", {1900, 12, 31}, ',', "mesure",  {"1,3", "70", "12", "23,45"},         "-23 °",    "18 h 47 min", "Rayon",       {pasvisible});
    ligne("1901-01-02 mesure t 0",        {1901, 1, 2},   '.', "mesure",    {"1.3", "45", "0", "20"},             "-23 °",    "18 h 47 min", "Rayon",       {zero});
    ligne("1901-01-01 mesure debordement", {1901, 1, 1},  '.', "mesure",    {dixpuissance296, "0", "0.000146", "0"}, "-23.08 °", "18 h 43 min", "Rayon",    {debordement});
    // clang-format on
}

void Chiffres::lignes() {
    QFETCH(QDate, jour);
    QFETCH(QChar, separateur);
    QFETCH(QString, cadre);
    QFETCH(QStringList, champs);
    QFETCH(QString, label1);
    QFETCH(QString, label2);
    QFETCH(QString, resultat);
    QFETCH(QStringList, boites);
    Banc banc(jour, separateur);
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    const bool mesure = cadre == u"mesure";
    const std::array<QLineEdit*, 4> colonnes = remplit(f, mesure, champs);
    QCOMPARE(textes(colonnes), champs);
    QTest::mouseClick(boutonresultat(f, mesure).bouton, Qt::LeftButton);

    QCOMPARE(f.Label1->text(), label1);
    const QString declinaison = label1.chopped(2); // without " °"
    QCOMPARE(f.Edit4->text(), mesure ? champs[3] : declinaison);
    QCOMPARE(f.Edit7->text(), mesure ? declinaison : champs[2]);
    QCOMPARE(f.Label2->text(), label2);
    QCOMPARE(boutonresultat(f, mesure).resultat->text(), resultat);
    QCOMPARE(boutonresultat(f, !mesure).resultat->text(),
             mesure ? QStringLiteral("Durée") : QStringLiteral("Rayon"));
    QCOMPARE(banc.vues(), boites);
    // The warning clears the latitude; nothing else changes a field.
    QStringList apres = champs;
    if (!boites.isEmpty() && boites.last().startsWith(QStringLiteral("Problème"))) {
        apres[1].clear();
    }
    QCOMPARE(textes(colonnes), apres);
}

QTEST_MAIN(Chiffres)
#include "chiffres_test.moc"
