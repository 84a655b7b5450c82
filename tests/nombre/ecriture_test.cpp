// The writer's output table for the three patterns, under both separators, and whole numbers.

#include "separe.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

namespace {

struct Cas {
    const char* nom;
    double valeur;
    // Texts with "," as the separator; "" is the empty text.
    const char* deux; // "##.##" and "#.##": only the "#" after the "." count
    const char* un;   // "#.#"
};

void PrintTo(const Cas& cas, std::ostream* os) {
    *os << cas.nom;
}

class Ecriture : public testing::TestWithParam<Cas> {};

TEST_P(Ecriture, ParLesTroisMotifs) {
    const Cas& cas = GetParam();
    for (const char16_t sep : {u',', u'.'}) {
        Separateur s(sep);
        const auto attendu = [sep](const char* texte) {
            return QString::fromUtf8(texte).replace(QChar(u','), QChar(sep));
        };
        SCOPED_TRACE(QString(QChar(sep)).toStdString());
        EXPECT_EQ(ecrirenombre(cas.valeur, u"##.##"), attendu(cas.deux));
        EXPECT_EQ(ecrirenombre(cas.valeur, u"#.##"), attendu(cas.deux));
        EXPECT_EQ(ecrirenombre(cas.valeur, u"#.#"), attendu(cas.un));
    }
}

// clang-format off
const Cas sorties[] = {
    {"v23_444",          23.444,   "23,44",   "23,4"},
    {"moins_23_445",    -23.445,   "-23,45",  "-23,4"},
    {"v23_455",          23.455,   "23,45",   "23,5"},
    {"demi",             0.5,      ",5",      ",5"},
    {"moins_demi",      -0.5,      "-,5",     "-,5"},
    {"v0_05",            0.05,     ",05",     ",1"},
    {"moins_0_05",      -0.05,     "-,05",    "-,1"},
    {"v0_004",           0.004,    "",        ""},
    {"moins_0_004",     -0.004,    "",        ""},
    {"zero",             0.0,      "",        ""},
    {"douze",            12.0,     "12",      "12"},
    {"v1234_5678",       1234.5678, "1234,57", "1234,6"},
    {"v6371_04",         6371.04,  "6371,04", "6371"},
    {"v6371_05",         6371.05,  "6371,05", "6371,1"},
    {"v0_125",           0.125,    ",13",     ",1"},
    {"v2_675",           2.675,    "2,67",    "2,7"},
    {"v1_005",           1.005,    "1",       "1"},
    {"v9_995",           9.995,    "9,99",    "10"},
    {"v99_995",          99.995,   "100",     "100"},
    {"v0_995",           0.995,    ",99",     "1"},
    {"dix_puissance_18", 1e18,     "1E18",    "1E18"},
    {"moins_1_5e18",    -1.5e18,   "-1,5E18", "-1,5E18"},
    {"v1_2345678901234568e20", 1.2345678901234568e20, "1,23456789012346E20", "1,23456789012346E20"},
    // Further edges of the same rules.
    {"moins_zero",      -0.0,      "",        ""},
    {"v0_005_monte",     0.005,    ",01",     ""},
    {"v0_0049",          0.0049,   "",        ""},
    {"moins_0_0049",    -0.0049,   "",        ""},
    {"v0_04_sous_le_dixieme", 0.04, ",04",    ""},
    {"v0_96_monte_a_un", 0.96,     ",96",     "1"},
    {"mille_deux_cents", 1200.0,   "1200",    "1200"},
    {"denormal",         std::numeric_limits<double>::denorm_min(), "", ""},
    {"sous_10_puissance_18", 999999999999999872.0,
                         "999999999999999872", "999999999999999872"},
    {"general_retenue",  9.9999999999999999e20, "1E21", "1E21"},
    {"general_seizieme", 1.234567890123455e25, "1,23456789012346E25", "1,23456789012346E25"},
    {"plus_grand_double", DBL_MAX, "1,79769313486232E308", "1,79769313486232E308"},
    {"moins_plus_grand", -DBL_MAX, "-1,79769313486232E308", "-1,79769313486232E308"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sorties, Ecriture, testing::ValuesIn(sorties), NomDuCas());

// A number of 18 digits: rounding looks at the 18-digit string only, not at the exact value.
TEST(EcritureDixHuitChiffres, LArrondiNeRegardeQueLesDixHuitChiffres) {
    Separateur s(u',');
    // The double nearest to 0.145 is 0.14499999999999999001; its 18 digits are
    // 144999999999999990, so it goes down at two decimals.
    EXPECT_EQ(ecrirenombre(0.145, u"#.##"), QString(",14"));
    // 1001959711326670.625 is a double; its 18 digits, rounded to even, end in ,62, so it stays
    // ,62 at two decimals although the exact value is a half.
    EXPECT_EQ(ecrirenombre(1001959711326670.625, u"#.##"), QString("1001959711326670,62"));
    EXPECT_EQ(ecrirenombre(1001959711326670.625, u"#.#"), QString("1001959711326670,6"));
}

// Whole numbers are the standard library's digits; what the wrapper adds can go wrong: the
// longest text must fit whole, and no separator or digit grouping may come from the settings.
TEST(EcritureEntier, PlusLongEtSansGroupes) {
    Separateur s(u',');
    EXPECT_EQ(ecrireentier(INT32_MIN), QString("-2147483648"));
    EXPECT_EQ(ecrireentier(-1000), QString("-1000"));
}

} // namespace
