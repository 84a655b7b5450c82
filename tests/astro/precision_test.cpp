// The precision rule: extended computation with one rounding per stored quantity gives a
// radius that the same formula computed all in double does not.

#include "coucher.h"
#include "soleil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Entree {
    double h = 8.7163300632320162;      // metres
    double phi = 48.564411337179386;    // degrees
    double t = 3.2344570557579053;      // seconds
    double delta = -13.253026998059694; // degrees
};

// The measurement with every operation in double. The inputs arrive through volatile reads
// so that nothing is folded at compile time.
double rayonendouble(const volatile Entree& e) {
    const double h = e.h;
    const double phi = e.phi;
    const double t = e.t;
    const double delta = e.delta;
    const double vers = 0.017453292519943295;
    const double cd = std::cos(delta * vers);
    const double sp = std::sin(phi * vers);
    const double k = cd * cd - sp * sp;
    const double s = std::sqrt(k);
    const double theta = (t * s) * 3.141592653589793 / 43200;
    const double c = std::cos(theta);
    return (h * 0.001) / (1 / c - 1);
}

TEST(Precision, ExtendedDiffereDuDouble) {
    const volatile Entree e;
    const Resultat R = calculrayon(e.h, e.phi, e.t, e.delta);
    ASSERT_TRUE(R.has_value());
    EXPECT_EQ(*R, 0x1.8f3424cb5b389p+19) << "817569.14982377097 km";
    EXPECT_EQ(rayonendouble(e), 817569.15002331417);
    EXPECT_NE(*R, rayonendouble(e));
}

// Two more places where one rounding too many, or a double constant, shows in the last bit.
TEST(Precision, UnSeulArrondi) {
    // The constant 0.985647342 as an extended value; as a double it gives 382.45797091000003.
    EXPECT_EQ(calculdeclinaison(105).L, 382.45797090999997);
    // cos^2 delta kept extended before the subtraction; stored as a double first it gives
    // 0.99405616523576701.
    EXPECT_EQ(facteurcoucher(4.1999999999999993, 1.3800000000000001), 0.99405616523576712);
}

} // namespace
