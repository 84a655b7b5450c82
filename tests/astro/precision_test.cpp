// The precision rule: extended computation with one rounding per stored quantity. Each row's
// value differs in its last bits from what the same formula gives with a double in its place
// (every operation in double, a double constant, or a quantity stored as a double too early),
// so a core that lost its extended steps fails here.

#include "coucher.h"
#include "soleil.h"
#include "texte.h"

#include <gtest/gtest.h>

namespace {

struct Arrondi {
    const char* nom;
    double obtenu;
    double attendu;
    double endouble; // what the double computation gives instead
};

class Precision : public testing::TestWithParam<Arrondi> {};

TEST_P(Precision, UnSeulArrondi) {
    const Arrondi& a = GetParam();
    EXPECT_EQ(a.obtenu, a.attendu);
    EXPECT_NE(a.attendu, a.endouble) << "this row cannot tell extended from double";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Precision,
    testing::Values(
        // Every step of the measurement in double gives 817569.15002331417 km.
        Arrondi{"rayon_etendu",
                calculrayon(8.7163300632320162, 48.564411337179386, 3.2344570557579053,
                            -13.253026998059694)
                    .value_or(0),
                0x1.8f3424cb5b389p+19, 817569.15002331417},
        // The constant 0.985647342 as an extended value, not a double.
        Arrondi{"pente_etendue", calculdeclinaison(105).L, 382.45797090999997, 382.45797091000003},
        // cos^2 delta kept extended before the subtraction, not stored as a double first.
        Arrondi{"facteur_sans_arrondi_intermediaire",
                facteurcoucher(4.1999999999999993, 1.3800000000000001), 0.99405616523576712,
                0.99405616523576701}),
    nomdeligne{});

} // namespace
