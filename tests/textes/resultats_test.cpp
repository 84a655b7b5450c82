// The texts of the window's result labels and fields, for the values of the reference tables,
// under both separators.

#include "resultats.h"

#include "separe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class Texte { declinaison, champ, rayon, duree };

struct Cas {
    const char* nom;
    Texte texte;
    double valeur;
    const char* attendu; // with "," in force; the same with "." in its place under "."
};

void PrintTo(const Cas& cas, std::ostream* os) {
    *os << cas.nom;
}

QString ecris(Texte t, double v) {
    switch (t) {
    case Texte::declinaison:
        return textedeclinaison(v);
    case Texte::champ:
        return champdeclinaison(v);
    case Texte::rayon:
        return texterayon(v);
    case Texte::duree:
        return texteduree(v);
    }
    return {};
}

class Resultats : public testing::TestWithParam<Cas> {};

TEST_P(Resultats, SousLesDeuxSeparateurs) {
    const Cas& cas = GetParam();
    for (const char16_t sep : {u',', u'.'}) {
        const Separateur s(sep);
        SCOPED_TRACE(QString(QChar(sep)).toStdString());
        EXPECT_EQ(ecris(cas.texte, cas.valeur),
                  QString::fromUtf8(cas.attendu).replace(QChar(u','), QChar(sep)));
    }
}

// clang-format off
const Cas cas[] = {
    // Label1 and the two declination fields: 2003-04-29, 2024-03-22, 1974-03-21, 1901-01-01.
    {"label1_2003_04_29",  Texte::declinaison, 14.276671880, "14,28 °"},
    {"champ_2003_04_29",   Texte::champ,       14.276671880, "14,28"},
    {"label1_2024_03_22",  Texte::declinaison, 0.7446,       ",74 °"},
    {"label1_1974_03_21",  Texte::declinaison, 0.00035,      " °"},
    {"champ_1974_03_21",   Texte::champ,       0.00035,      ""},
    {"label1_negative",    Texte::declinaison, -23.08,       "-23,08 °"},
    {"champ_moins_demi",   Texte::champ,       -0.5,         "-,5"},
    // etikrayon: one decimal, then " km".
    {"rayon_6405_1",       Texte::rayon,       6405.078,     "6405,1 km"},
    {"rayon_6371_04",      Texte::rayon,       6371.04,      "6371 km"},
    {"rayon_6371_05",      Texte::rayon,       6371.05,      "6371,1 km"},
    {"rayon_nul",          Texte::rayon,       0,            " km"},
    {"rayon_negatif",      Texte::rayon,       -0.000414,    " km"},
    {"rayon_general",      Texte::rayon,       1.17e13,      "11700000000000 km"},
    {"rayon_1e18",         Texte::rayon,       1e18,         "1E18 km"},
    // etikduree: two decimals, then " s".
    {"duree_12_39",        Texte::duree,       12.394971205, "12,39 s"},
    {"duree_14_16",        Texte::duree,       14.1614,      "14,16 s"},
    {"duree_30547_01",     Texte::duree,       30547.0146,   "30547,01 s"},
    {"duree_nulle",        Texte::duree,       0,            " s"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Textes, Resultats, testing::ValuesIn(cas), NomDuCas());

TEST(Ascension, CommeLabel2) {
    struct Rang {
        Ascension a;
        const char* attendu;
    };
    const Rang rangs[] = {
        {{2.2673, 2, 16}, "2 h 16 min"},
        {{18.7218, 18, 43}, "18 h 43 min"},
        {{0.07, 0, 4}, "0 h 4 min"},
        {{24, 24, 0}, "24 h 0 min"},
    };
    for (const Rang& r : rangs) {
        EXPECT_EQ(texteascension(r.a), QString::fromUtf8(r.attendu));
    }
}

} // namespace
