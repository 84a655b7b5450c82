// The window at work: start-up, the calendar, the two frames, their warnings and faults, and
// the logo's link, driven by real clicks and keys.

#include "banc.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QUrl>

namespace {

QString texte(const QLabel* l) {
    return l->text();
}

// The calendar's day grid, where the user clicks and types.
QTableView* grille(const TForm1& f) {
    return f.datepick->calendarWidget()->findChild<QTableView*>("qt_calendar_calendarview");
}

bool ouvre(TForm1& f) {
    f.datepick->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f.datepick, Qt::Key_F4);
    return QTest::qWaitForWindowExposed(f.datepick->calendarWidget()->window());
}

} // namespace

class Evenements : public QObject {
    Q_OBJECT

  public slots:
    void pageouverte(const QUrl& url) { pages.push_back(url); }

  private slots:
    void init() { pages.clear(); }
    void demarrage_data();
    void demarrage();
    void calendrierclic();
    void calendrierentree();
    void calendrierechappe();
    void calendrieraltbas();
    void calendrierannee();
    void declinaisonnulle();
    void saisiedate();
    void calculs_data();
    void calculs();
    void avertissements_data();
    void avertissements();
    void conversion_data();
    void conversion();
    void champvide_data();
    void champvide();
    void logo();

  private:
    std::vector<QUrl> pages;
};

void Evenements::demarrage_data() {
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("edit4");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("faute"); // the error box's text, or empty
    QTest::newRow("2003-04-29") << QDate(2003, 4, 29) << "14.28 °"
                                << "14.28"
                                << "2 h 16 min"
                                << "";
    QTest::newRow("1901-01-01") << QDate(1901, 1, 1) << "-23.08 °"
                                << "-23.08"
                                << "18 h 43 min"
                                << "";
    QTest::newRow("2024-12-21") << QDate(2024, 12, 21) << "-23.45 °"
                                << "-23.45"
                                << "18 h 0 min"
                                << "";
    QTest::newRow("2024-03-22 equinoxe") << QDate(2024, 3, 22) << ".74 °"
                                         << ".74"
                                         << "Label2"
                                         << "Opération en virgule flottante incorrecte.";
}

void Evenements::demarrage() {
    QFETCH(QDate, jour);
    QFETCH(QString, label1);
    QFETCH(QString, edit4);
    QFETCH(QString, label2);
    QFETCH(QString, faute);
    Banc banc(jour);
    const TForm1& f = *banc.fenetre;
    QCOMPARE(banc.vues(), faute.isEmpty() ? QStringList{} : QStringList{erreur(faute)});
    // Shown during creation, before any window is on screen.
    QVERIFY(faute.isEmpty() || !banc.visibleaupremierboite);
    QCOMPARE(f.datepick->date(), jour);
    QCOMPARE(texte(f.Label1), label1);
    QCOMPARE(f.Edit4->text(), edit4);
    QCOMPARE(f.Edit7->text(), edit4);
    QCOMPARE(texte(f.Label2), label2);
    QCOMPARE(texte(f.etikrayon), QStringLiteral("Rayon"));
    QCOMPARE(texte(f.etikduree), QStringLiteral("Durée"));
    QVERIFY(banc.montre()); // the window opens as usual
}

void Evenements::calendrierclic() {
    Banc banc(QDate(2003, 4, 1));
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    // Built at the first opening, not at start-up; the first closing still computes.
    QVERIFY(!f.datepick->findChild<QCalendarWidget*>());
    QVERIFY(ouvre(f));
    QTableView* vue = grille(f);
    QVERIFY(vue);
    // The last "29" of the grid is April's: earlier days of March only fill the first row.
    QModelIndex jour29;
    for (int r = 0; r < vue->model()->rowCount(); ++r) {
        for (int c = 0; c < vue->model()->columnCount(); ++c) {
            const QModelIndex i = vue->model()->index(r, c);
            if (r > 0 && i.data().toString() == u"29") {
                jour29 = i;
            }
        }
    }
    QVERIFY(jour29.isValid());
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(jour29).center());
    QTRY_VERIFY(!f.datepick->calendarWidget()->window()->isVisible());
    QCOMPARE(f.datepick->date(), QDate(2003, 4, 29));
    QTRY_COMPARE(texte(f.Label1), QStringLiteral("14.28 °"));
    QCOMPARE(f.Edit4->text(), QStringLiteral("14.28"));
    QCOMPARE(f.Edit7->text(), QStringLiteral("14.28"));
    QCOMPARE(texte(f.Label2), QStringLiteral("2 h 16 min"));
    QCOMPARE(f.Label1->width(), f.Label1->sizeHint().width());
}

void Evenements::calendrierentree() {
    Banc banc(QDate(2003, 4, 28));
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    QVERIFY(ouvre(f));
    QTest::keyClick(grille(f), Qt::Key_Right);
    QTest::keyClick(grille(f), Qt::Key_Return);
    QTRY_VERIFY(!f.datepick->calendarWidget()->window()->isVisible());
    QTRY_COMPARE(texte(f.Label1), QStringLiteral("14.28 °"));
    QCOMPARE(texte(f.Label2), QStringLiteral("2 h 16 min"));
}

void Evenements::calendrierechappe() {
    Banc banc(QDate(2003, 4, 28));
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    QVERIFY(ouvre(f));
    QTest::keyClick(grille(f), Qt::Key_Right);
    QTest::keyClick(grille(f), Qt::Key_Escape);
    QTRY_VERIFY(!f.datepick->calendarWidget()->window()->isVisible());
    // Recomputed for the date the picker shows.
    QCOMPARE(f.datepick->date(), QDate(2003, 4, 29));
    QTRY_COMPARE(texte(f.Label1), QStringLiteral("14.28 °"));
    QCOMPARE(texte(f.Label2), QStringLiteral("2 h 16 min"));
}

void Evenements::calendrieraltbas() {
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    f.datepick->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.datepick, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(QTest::qWaitForWindowExposed(f.datepick->calendarWidget()->window()));
    QCOMPARE(f.datepick->date(), QDate(2003, 4, 29)); // the date did not step
    QTest::keyClick(grille(f), Qt::Key_Escape);
    QTRY_VERIFY(!f.datepick->calendarWidget()->window()->isVisible());
    QCOMPARE(f.datepick->date(), QDate(2003, 4, 29));
}

// The calendar's year editor is the calendar's own: the eight fields' key filter, which drops
// Backspace and Return, stays out of it.
void Evenements::calendrierannee() {
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    QVERIFY(ouvre(f));
    QCalendarWidget* mois = f.datepick->calendarWidget();
    auto* bouton = mois->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    QVERIFY(bouton);
    QTest::mouseClick(bouton, Qt::LeftButton);
    auto* annee = mois->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    QVERIFY(annee);
    QTRY_VERIFY(annee->isVisible());
    auto* texte = annee->findChild<QLineEdit*>();
    QVERIFY(texte);
    QTest::keyClick(texte, Qt::Key_End);
    QTest::keyClick(texte, Qt::Key_Backspace);
    QTest::keyClicks(texte, "9");
    QTest::keyClick(texte, Qt::Key_Return);
    QTRY_COMPARE(mois->yearShown(), 2009);
    QTest::keyClick(grille(f), Qt::Key_Escape);
    QTRY_VERIFY(!mois->window()->isVisible());
}

void Evenements::declinaisonnulle() {
    Banc banc(QDate(1974, 3, 20));
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    QVERIFY(ouvre(f));
    QTest::keyClick(grille(f), Qt::Key_Right);
    QTest::keyClick(grille(f), Qt::Key_Return);
    QTRY_COMPARE(texte(f.Label1), QStringLiteral(" °"));
    QCOMPARE(f.Edit4->text(), QString());
    QCOMPARE(f.Edit7->text(), QString());
    QCOMPARE(texte(f.Label2), QStringLiteral("23 h 52 min"));

    // Every other field filled: both frames still do nothing.
    saisit(f.Edit2, "12.39");
    saisit(f.Edit3, "45");
    saisit(f.Edit6, "45");
    QTest::mouseClick(f.commesure, Qt::LeftButton);
    QTest::mouseClick(f.comprev, Qt::LeftButton);
    QCOMPARE(banc.boites.size(), 0u);
    QCOMPARE(texte(f.etikrayon), QStringLiteral("Rayon"));
    QCOMPARE(texte(f.etikduree), QStringLiteral("Durée"));
}

// Keyboard edits in the picker's field trigger nothing; Calcul computes for the new date.
void Evenements::saisiedate() {
    Banc banc(QDate(2003, 4, 28));
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    const QString avant = texte(f.Label1);
    f.datepick->setFocus(Qt::TabFocusReason);
    f.datepick->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(f.datepick, Qt::Key_Up);
    QCOMPARE(f.datepick->date(), QDate(2003, 4, 29));
    QTest::qWait(20);
    QCOMPARE(texte(f.Label1), avant);
    QTest::mouseClick(f.Calcul, Qt::LeftButton);
    QCOMPARE(texte(f.Label1), QStringLiteral("14.28 °"));
}

// One row per outcome of each frame: a value, a value that writes as the empty text, and each
// fault the frame can meet. The core's own tables hold the digits of many more cases.
void Evenements::calculs_data() {
    QTest::addColumn<QString>("cadre");      // "mesure" or "prevision"
    QTest::addColumn<QStringList>("champs"); // typed into the frame's columns, left to right
    QTest::addColumn<QString>("colle");      // then pasted over the first column, or empty
    QTest::addColumn<QString>("resultat");   // the result label, or the unchanged one
    QTest::addColumn<QString>("faute");      // the error box's text, or empty

    const auto ligne = [](const char* nom, const char* cadre, QStringList champs, const char* colle,
                          const char* resultat, const char* faute) {
        QTest::newRow(nom) << QString(cadre) << champs << QString(colle)
                           << QString::fromUtf8(resultat) << QString::fromUtf8(faute);
    };
    // Columns: h, latitude, time, declination; h, latitude, declination, radius. Four
    // different values, so that fields read in the wrong order show. The pasted 1E400 is too
    // big for a double; only a paste gets the exponent in.
    const char* invalide = "Opération en virgule flottante incorrecte.";
    // clang-format off
    ligne("prevision valeur",                 "prevision", {"1.3", "45", "20", "6400"},  "",      "14.16 s",   "");
    ligne("prevision texte vide",             "prevision", {"0", "45", "0", "6400"},     "",      " s",        "");
    ligne("prevision tout nul",               "prevision", {"0", "45", "0", "0"},        "",      "Durée",     invalide);
    ligne("prevision faute avant le coucher", "prevision", {"0", "90", "0", "0"},        "",      "Durée",     invalide);
    ligne("mesure valeur",                    "mesure",    {"1.3", "45", "14.16", "20"}, "",      "6401.6 km", "");
    ligne("mesure texte vide",                "mesure",    {"0", "45", "12.39", "0"},    "",      " km",       "");
    ligne("mesure duree nulle",               "mesure",    {"1.3", "45", "0", "20"},     "",      "Rayon",     "Division par zéro en virgule flottante.");
    ligne("mesure duree et hauteur nulles",   "mesure",    {"0", "45", "0", "20"},       "",      "Rayon",     invalide);
    ligne("mesure hauteur collee 1E400",      "mesure",    {"1.3", "45", "12.39", "0"},  "1E400", "Rayon",     "Débordement en virgule flottante.");
    // clang-format on
}

void Evenements::calculs() {
    QFETCH(QString, cadre);
    QFETCH(QStringList, champs);
    QFETCH(QString, colle);
    QFETCH(QString, resultat);
    QFETCH(QString, faute);
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    const bool mesure = cadre == u"mesure";
    const std::array<QLineEdit*, 4> colonnes = remplit(f, mesure, champs);
    if (!colle.isEmpty()) {
        colonnes[0]->setText(colle);
    }
    const QStringList avant = textes(colonnes);
    QTest::mouseClick(boutonresultat(f, mesure).bouton, Qt::LeftButton);
    QLabel* etiquette = boutonresultat(f, mesure).resultat;
    QCOMPARE(etiquette->text(), resultat);
    // Wider or narrower, the coloured box fits the text from the same left edge.
    QCOMPARE(etiquette->pos(), QPoint(256, 82));
    QCOMPARE(etiquette->size(), etiquette->sizeHint());
    QCOMPARE(banc.vues(), faute.isEmpty() ? QStringList{} : QStringList{erreur(faute)});
    QCOMPARE(textes(colonnes), avant);
}

void Evenements::avertissements_data() {
    QTest::addColumn<QString>("cadre");
    QTest::addColumn<QStringList>("champs");
    QTest::addColumn<QString>("texte");
    QTest::newRow("mesure 70 23.45")
        << "mesure" << QStringList{"1.3", "70", "12", "23.45"} << "Le Soleil n'est pas visible...";
    QTest::newRow("mesure pole") << "mesure" << QStringList{"1.3", "90", "12", "0"}
                                 << "Le Soleil n'est pas visible...";
    QTest::newRow("prevision 70 23.45") << "prevision" << QStringList{"1.3", "70", "23.45", "6400"}
                                        << "Le Soleil ne se recouche pas...";
    QTest::newRow("prevision pole") << "prevision" << QStringList{"1.3", "90", "0", "6400"}
                                    << "Le Soleil ne se recouche pas...";
}

void Evenements::avertissements() {
    QFETCH(QString, cadre);
    QFETCH(QStringList, champs);
    QFETCH(QString, texte);
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    const bool mesure = cadre == u"mesure";
    const std::array<QLineEdit*, 4> colonnes = remplit(f, mesure, champs);
    QPushButton* bouton = boutonresultat(f, mesure).bouton;
    QLabel* etiquette = boutonresultat(f, mesure).resultat;
    const QString resultat = etiquette->text();
    QTest::mouseClick(bouton, Qt::LeftButton);
    QCOMPARE(banc.vues(), QStringList{avertissement(texte)});
    QCOMPARE(colonnes[1]->text(), QString()); // the latitude, cleared
    QCOMPARE(colonnes[0]->text(), champs[0]);
    QCOMPARE(colonnes[2]->text(), champs[2]);
    QCOMPARE(colonnes[3]->text(), champs[3]);
    QCOMPARE(etiquette->text(), resultat);
    // Now a field is empty: the button does nothing.
    QTest::mouseClick(bouton, Qt::LeftButton);
    QCOMPARE(banc.boites.size(), 1u);
}

void Evenements::conversion_data() {
    QTest::addColumn<QString>("cadre");
    QTest::newRow("mesure") << "mesure";
    QTest::newRow("prevision") << "prevision";
}

// Under a "," separator the untouched height "1.3" is no number.
void Evenements::conversion() {
    QFETCH(QString, cadre);
    Banc banc(QDate(2003, 4, 29), u',');
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    QCOMPARE(f.Edit4->text(), QStringLiteral("14,28"));
    const bool mesure = cadre == u"mesure";
    if (mesure) {
        saisit(f.Edit2, "12,39");
        saisit(f.Edit3, "45");
    } else {
        saisit(f.Edit6, "45");
    }
    const std::array<QLineEdit*, 4> champs = mesure
                                                 ? std::array{f.Edit1, f.Edit2, f.Edit3, f.Edit4}
                                                 : std::array{f.Edit5, f.Edit6, f.Edit7, f.Edit8};
    const QStringList avant = textes(champs);
    QTest::mouseClick(boutonresultat(f, mesure).bouton, Qt::LeftButton);
    QCOMPARE(banc.vues(),
             QStringList{erreur("'1.3' n'est pas une valeur en virgule flottante correcte.")});
    QCOMPARE(textes(champs), avant);
    QCOMPARE(texte(boutonresultat(f, mesure).resultat),
             mesure ? QStringLiteral("Rayon") : QStringLiteral("Durée"));

    // Retyped with the separator in force, the height reads.
    saisit(mesure ? f.Edit1 : f.Edit5, "1,3");
    QTest::mouseClick(boutonresultat(f, mesure).bouton, Qt::LeftButton);
    QCOMPARE(banc.boites.size(), 1u);
    QCOMPARE(texte(boutonresultat(f, mesure).resultat),
             mesure ? QStringLiteral("7292,5 km") : QStringLiteral("13,23 s"));
}

void Evenements::champvide_data() {
    QTest::addColumn<QString>("vide");
    for (const char* nom :
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"}) {
        QTest::newRow(nom) << nom;
    }
}

// Any empty field of a frame: its button does nothing and shows nothing, whatever the others.
void Evenements::champvide() {
    QFETCH(QString, vide);
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    for (QLineEdit* c : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit8}) {
        c->setText(c->objectName() == vide ? QString() : QStringLiteral("abc")); // no number
    }
    QTest::mouseClick(f.commesure, Qt::LeftButton);
    QTest::mouseClick(f.comprev, Qt::LeftButton);
    // Only the frame with all four filled converts, and faults on "abc".
    QCOMPARE(banc.vues(),
             QStringList{erreur("'abc' n'est pas une valeur en virgule flottante correcte.")});
}

void Evenements::logo() {
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "pageouverte");
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    QTest::mouseClick(banc.fenetre->Image1, Qt::LeftButton, {}, QPoint(20, 20));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(pages.size(), 1u);
    QCOMPARE(pages[0].scheme(), QStringLiteral("http"));
    QCOMPARE(pages[0].host(), QStringLiteral("www.sas.org"));
    QCOMPARE(banc.boites.size(), 0u);
}

QTEST_MAIN(Evenements)
#include "evenements_test.moc"
