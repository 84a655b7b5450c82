// Day numbers: whole days from 1901-01-01, counted backwards before it.

#include "soleil.h"
#include "texte.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

struct Jour {
    const char* nom;
    sys_days date;
    double N;
};

class NumeroJour : public testing::TestWithParam<Jour> {};

TEST_P(NumeroJour, CompteLesJours) {
    const Jour& j = GetParam();
    EXPECT_EQ(numerojour(j.date, premierjour), j.N);
}

// 1900 and 2100 are not leap years, 2000 is.
INSTANTIATE_TEST_SUITE_P(Table, NumeroJour,
                         testing::Values(Jour{"origine_1901_01_01", year{1901} / January / 1, 1},
                                         Jour{"lendemain_1901_01_02", year{1901} / January / 2, 2},
                                         Jour{"veille_1900_12_31", year{1900} / December / 31, 2},
                                         Jour{"avant_1900_03_01", year{1900} / March / 1, 307},
                                         Jour{"avant_1900_02_28", year{1900} / February / 28, 308},
                                         Jour{"avant_1800_01_01", year{1800} / January / 1, 36890},
                                         Jour{"avant_1601_01_01", year{1601} / January / 1, 109573},
                                         Jour{"bissextile_2000_02_29", year{2000} / February / 29,
                                              36219},
                                         Jour{"apres_2000_03_01", year{2000} / March / 1, 36220},
                                         Jour{"d2003_04_29", year{2003} / April / 29, 37374},
                                         Jour{"d2024_03_20", year{2024} / March / 20, 45005},
                                         Jour{"fin_2100_12_31", year{2100} / December / 31, 73049}),
                         nomdeligne{});

// A date d days before the origin has the day number of the date d days after it.
TEST(NumeroJour, SymetriqueAutourDeLOrigine) {
    for (int d : {1, 2, 59, 365, 366, 1461, 36524, 100000}) {
        const days ecart{d};
        EXPECT_EQ(numerojour(premierjour - ecart, premierjour),
                  numerojour(premierjour + ecart, premierjour))
            << d << " days";
        EXPECT_EQ(numerojour(premierjour - ecart, premierjour), d + 1) << d << " days";
    }
}

} // namespace
