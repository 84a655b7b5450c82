// The key filter: digits and the separator in force pass, every other character is dropped.

#include "separe.h"

#include <gtest/gtest.h>

namespace {

struct Touche {
    const char* nom;
    char16_t car;
    bool passevirgule; // with "," in force
    bool passepoint;   // with "." in force
};

void PrintTo(const Touche& t, std::ostream* os) {
    *os << t.nom;
}

class Filtre : public testing::TestWithParam<Touche> {};

void verifie(char16_t sep, char16_t car, bool passe) {
    Separateur s(sep);
    QChar key(car);
    filtretouche(key);
    EXPECT_EQ(key, passe ? QChar(car) : QChar(u'\0')) << "separator " << char(sep);
}

TEST_P(Filtre, LaisseOuLache) {
    verifie(u',', GetParam().car, GetParam().passevirgule);
    verifie(u'.', GetParam().car, GetParam().passepoint);
}

// clang-format off
const Touche touches[] = {
    {"zero",          u'0',    true,  true},
    {"cinq",          u'5',    true,  true},
    {"neuf",          u'9',    true,  true},
    {"virgule",       u',',    true,  false},
    {"point",         u'.',    false, true},
    {"retour_arriere", 8,      false, false},
    {"entree",        13,      false, false},
    {"echappement",   27,      false, false},
    {"ctrl_c",        3,       false, false},
    {"ctrl_v",        22,      false, false},
    {"ctrl_x",        24,      false, false},
    {"ctrl_z",        26,      false, false},
    {"tabulation",    9,       false, false},
    {"suppression",   127,     false, false},
    {"nul",           0,       false, false},
    {"lettre_a",      u'a',    false, false},
    {"lettre_e",      u'e',    false, false},
    {"lettre_E",      u'E',    false, false},
    {"moins",         u'-',    false, false},
    {"plus",          u'+',    false, false},
    {"blanc",         u' ',    false, false},
    {"apostrophe",    u'\'',   false, false},
    {"e_aigu",        u'\u00E9', false, false},
    {"insecable",     u'\u00A0', false, false},
    {"chiffre_arabe", u'\u0663', false, false},
    {"chiffre_pleine_chasse", u'\uFF11', false, false},
    {"separateur_arabe", u'\u066B', false, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Touches, Filtre, testing::ValuesIn(touches), NomDuCas());

// Typing 1, full stop, 3 under "," leaves 13.
TEST(FiltreFrappe, LePointNeFaitRienSousLaVirgule) {
    Separateur s(u',');
    QString champ;
    for (const char16_t c : {u'1', u'.', u'3'}) {
        QChar key(c);
        filtretouche(key);
        if (!key.isNull()) {
            champ += key;
        }
    }
    EXPECT_EQ(champ, QString("13"));
}

// The separator in force at the key press counts, not the one of an earlier press.
TEST(FiltreFrappe, SuitLeSeparateurEnVigueur) {
    Separateur s(u'\u20AC');
    QChar key(u'\u20AC');
    filtretouche(key);
    EXPECT_EQ(key, QChar(u'\u20AC'));
    separateurdecimal = QChar(u',');
    filtretouche(key);
    EXPECT_TRUE(key.isNull());
}

} // namespace
