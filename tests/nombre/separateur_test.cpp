// The decimal separator from the regional settings, and the code page 1252 characters.

#include "separe.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <optional>

namespace {

struct Region {
    const char* nom;
    QLocale locale;
    char16_t attendu;
};

void PrintTo(const Region& r, std::ostream* os) {
    *os << r.nom;
}

class LireSeparateur : public testing::TestWithParam<Region> {};

TEST_P(LireSeparateur, PrendLeSymboleDeLaRegion) {
    Separateur s(u'?');
    lireseparateur(GetParam().locale);
    EXPECT_EQ(separateurdecimal, QChar(GetParam().attendu));
}

const Region regions[] = {
    {"francais", QLocale(QLocale::French, QLocale::France), u','},
    {"allemand", QLocale(QLocale::German, QLocale::Germany), u','},
    {"c", QLocale::c(), u'.'},
    {"anglais", QLocale(QLocale::English, QLocale::UnitedStates), u'.'},
    {"suisse_allemand", QLocale(QLocale::German, QLocale::Switzerland), u'.'},
    // The Arabic decimal separator U+066B has no code page 1252 character.
    {"arabe_egypte", QLocale(QLocale::Arabic, QLocale::Egypt), u'.'},
};

INSTANTIATE_TEST_SUITE_P(Regions, LireSeparateur, testing::ValuesIn(regions), NomDuCas());

TEST(LireSeparateurArabe, LaRegionDonneBienUnSymboleHorsDu1252) {
    // Guards the row above: it only means something if Qt gives that symbol.
    EXPECT_EQ(QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint(), QString(QChar(0x066B)));
}

struct Symbole {
    const char* nom;
    QString symbole;
    char16_t attendu;
};

void PrintTo(const Symbole& s, std::ostream* os) {
    *os << s.nom;
}

class SeparateurPour : public testing::TestWithParam<Symbole> {};

TEST_P(SeparateurPour, UnSeulCaractereDu1252) {
    EXPECT_EQ(separateurpour(GetParam().symbole), QChar(GetParam().attendu));
}

const Symbole symboles[] = {
    {"virgule", ",", u','},
    {"point", ".", u'.'},
    {"apostrophe", "'", u'\''},
    {"point_median", QString(QChar(0x00B7)), u'\u00B7'},
    {"euro", QString(QChar(0x20AC)), u'\u20AC'},
    {"deux_caracteres", ",,", u'.'},
    {"virgule_et_blanc", ", ", u'.'},
    {"vide", "", u'.'},
    {"caractere_nul", QString(QChar(u'\0')), u'.'},
    {"controle_c1_non_attribue", QString(QChar(0x0081)), u'.'},
    {"separateur_arabe", QString(QChar(0x066B)), u'.'},
    {"moitie_de_substitut", QString(QChar(0xD83D)), u'.'},
};

INSTANTIATE_TEST_SUITE_P(Symboles, SeparateurPour, testing::ValuesIn(symboles), NomDuCas());

struct Code {
    const char* nom;
    char16_t unite;
    std::optional<unsigned char> code;
};

void PrintTo(const Code& c, std::ostream* os) {
    *os << c.nom;
}

class Code1252 : public testing::TestWithParam<Code> {};

TEST_P(Code1252, DeLUnicodeAuCode) {
    EXPECT_EQ(code1252(QChar(GetParam().unite)), GetParam().code);
}

// clang-format off
const Code codes[] = {
    {"nul",             0x0000, 0x00},
    {"chiffre",         u'7',   0x37},
    {"tilde",           0x007E, 0x7E},
    {"suppression",     0x007F, 0x7F},
    {"euro",            0x20AC, 0x80},
    {"apostrophe",      0x2019, 0x92},
    {"y_trema",         0x0178, 0x9F},
    {"c1_0x80",         0x0080, std::nullopt},
    {"c1_0x81",         0x0081, std::nullopt},
    {"c1_0x9f",         0x009F, std::nullopt},
    {"insecable",       0x00A0, 0xA0},
    {"e_aigu",          0x00E9, 0xE9},
    {"y_trema_minuscule", 0x00FF, 0xFF},
    {"a_macron",        0x0101, std::nullopt},
    {"separateur_arabe", 0x066B, std::nullopt},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Codes, Code1252, testing::ValuesIn(codes), NomDuCas());

// A separator outside the ASCII range is read like any other.
TEST(SeparateurEuro, LuEtEcrit) {
    Separateur s(u'\u20AC');
    EXPECT_EQ(lirenombre(QString::fromUtf8("-2\u20AC5")), -2.5);
    EXPECT_EQ(ecrirenombre(-0.5, u"#.#"), QString::fromUtf8("-\u20AC5"));
}

} // namespace
