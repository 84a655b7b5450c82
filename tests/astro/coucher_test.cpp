// The double-sunset geometry against the reference table: prediction and measurement, with
// their intermediate quantities where the table prints them, sanscoucher and the faults.

#include "duree.h"
#include "rayon.h"
#include "texte.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

enum class Routine { prediction, mesure };

// What a row wants: a value printed as `valeur`, sanscoucher, or a fault of `faute`.
struct Cas {
    const char* nom;
    Routine routine;
    double h;                     // metres
    double phi;                   // degrees
    double delta;                 // degrees
    double donne;                 // t in seconds (measurement) or R in kilometres (prediction)
    const char* valeur = nullptr; // t or R as the table prints it; nullptr: none
    bool sans = false;            // sanscoucher wanted
    std::optional<FaultKind> faute = {}; // fault wanted
    const char* k = nullptr;             // intermediate values printed by the table
    const char* r = nullptr;
    const char* T = nullptr;
    const char* c = nullptr;
};

Cas valeur(const char* nom, Routine routine, double h, double phi, double delta, double donne,
           const char* v) {
    return Cas{nom, routine, h, phi, delta, donne, v};
}
Cas sans(const char* nom, Routine routine, double h, double phi, double delta, double donne,
         const char* k) {
    Cas c{nom, routine, h, phi, delta, donne};
    c.sans = true;
    c.k = k;
    return c;
}
Cas faute(const char* nom, Routine routine, double h, double phi, double delta, double donne,
          FaultKind kind) {
    Cas c{nom, routine, h, phi, delta, donne};
    c.faute = kind;
    return c;
}
Cas avec(Cas c, const char* k, const char* r, const char* T, const char* cosinus = nullptr) {
    c.k = k;
    c.r = r;
    c.T = T;
    c.c = cosinus;
    return c;
}

class Coucher : public testing::TestWithParam<Cas> {};

void compare(const char* quoi, double got, const char* wanted) {
    if (wanted != nullptr) {
        EXPECT_EQ(commetable(got, wanted), wanted) << quoi;
    }
}

TEST_P(Coucher, CommeLaTable) {
    const Cas& c = GetParam();
    if (c.faute) {
        EXPECT_EQ(fauteattendue(*c.faute,
                                [&] {
                                    if (c.routine == Routine::prediction) {
                                        calculduree(c.h, c.phi, c.delta, c.donne);
                                    } else {
                                        calculrayon(c.h, c.phi, c.donne, c.delta);
                                    }
                                }),
                  "");
        return;
    }
    Resultat got;
    if (c.routine == Routine::prediction) {
        const Etapesduree e = etapesduree(c.h, c.phi, c.delta, c.donne);
        compare("k", e.k, c.k);
        compare("r", e.r, c.r);
        compare("T", e.T, c.T);
        got = e.t;
        EXPECT_EQ(calculduree(c.h, c.phi, c.delta, c.donne), e.t);
    } else {
        const Etapesrayon e = etapesrayon(c.h, c.phi, c.donne, c.delta);
        compare("k", e.k, c.k);
        compare("c", e.c, c.c);
        got = e.R;
        EXPECT_EQ(calculrayon(c.h, c.phi, c.donne, c.delta), e.R);
    }
    if (c.sans) {
        EXPECT_EQ(got, sanscoucher);
    } else {
        ASSERT_TRUE(got.has_value()) << "wanted " << c.valeur << ", got sanscoucher";
        compare(c.routine == Routine::prediction ? "t" : "R", *got, c.valeur);
    }
}

constexpr auto P = Routine::prediction;
constexpr auto M = Routine::mesure;
constexpr auto IO = FaultKind::InvalidOperation;
constexpr auto DZ = FaultKind::DivisionByZero;
constexpr auto OV = FaultKind::Overflow;

INSTANTIATE_TEST_SUITE_P(
    Prediction, Coucher,
    testing::Values(
        avec(valeur("h1_3_phi45_d0_R6400", P, 1.3, 45, 0, 6400, "12.39"), "0.5", nullptr, "8.7646"),
        avec(valeur("h1_3_phi45_d20_R6400", P, 1.3, 45, 20, 6400, "14.16"), "0.383022", nullptr,
             nullptr),
        valeur("h1_3_phi45_dm20_R6400", P, 1.3, 45, -20, 6400, "14.16"),
        avec(valeur("h1_3_phi0_d0_R6400", P, 1.3, 0, 0, 6400, "8.76"), nullptr, nullptr, "8.76"),
        valeur("h1_3_phi45_d20_R6371", P, 1.3, 45, 20, 6371, "14.19"),
        avec(valeur("h0_phi45_d0_R6400", P, 0, 45, 0, 6400, "0.00"), nullptr, "1", nullptr),
        avec(valeur("h1_3_phi45_d0_R0", P, 1.3, 45, 0, 0, "30547.01"), nullptr, "0", "21600"),
        valeur("h1_3_phi45_d0_R6400_non_arrondi", P, 1.3, 45, 0, 6400, "12.394971205"),
        faute("h0_phi45_d0_R0", P, 0, 45, 0, 0, IO),
        faute("hm1000_phi45_d0_R6400", P, -1000, 45, 0, 6400, IO),
        // -625 m is -0.625 km exactly, so the denominator is zero with R != 0.
        faute("hm625_phi45_d0_R0_625", P, -625, 45, 0, 0.625, DZ),
        // The radius steps fault before the setting test.
        faute("h0_phi90_d0_R0_avant_le_test", P, 0, 90, 0, 0, IO),
        sans("h1_3_phi70_d23_45_R6400", P, 1.3, 70, 23.45, 6400, "-0.041385"),
        sans("h1_3_phi90_d0_R6400", P, 1.3, 90, 0, 6400, "0"),
        sans("h1_3_phi70_dm23_45_R6400", P, 1.3, 70, -23.45, 6400, "-0.041385")),
    nomdeligne{});

INSTANTIATE_TEST_SUITE_P(
    Mesure, Coucher,
    testing::Values(valeur("h1_3_phi45_d0_t12_39", M, 1.3, 45, 0, 12.39, "6405.1"),
                    valeur("h1_3_phi45_d20_t14_16", M, 1.3, 45, 20, 14.16, "6401.6"),
                    valeur("h1_3_phi0_d0_t8_76", M, 1.3, 0, 0, 8.76, "6406.7"),
                    valeur("h1_3_phi45_d20_t10", M, 1.3, 45, 20, 10, "12835.6"),
                    valeur("h0_phi45_d0_t12_39", M, 0, 45, 0, 12.39, "0.0"),
                    avec(valeur("h1_3_phi45_d0_t40000", M, 1.3, 45, 0, 40000, "-0.000414"), nullptr,
                         nullptr, nullptr, "-0.4672"),
                    valeur("h1_3_phi45_d0_t12_394971205", M, 1.3, 45, 0, 12.394971205, "6400.0"),
                    faute("h1_3_phi45_d20_t0", M, 1.3, 45, 20, 0, DZ),
                    faute("h0_phi45_d20_t0", M, 0, 45, 20, 0, IO),
                    faute("h1_3_phi0_d0_t0_000144", M, 1.3, 0, 0, 0.000144, DZ),
                    valeur("h1_3_phi0_d0_t0_000146", M, 1.3, 0, 0, 0.000146, "1.17e+13"),
                    // A radius just inside the double range, then one beyond it.
                    valeur("h1e295_phi0_d0_t0_000146", M, 1e295, 0, 0, 0.000146, "9.01e+307"),
                    faute("h1e296_phi0_d0_t0_000146", M, 1e296, 0, 0, 0.000146, OV),
                    // A denormal height gives a denormal radius, silently.
                    valeur("h1em318_phi45_d0_t12_39", M, 1e-318, 45, 0, 12.39, "4.93e-315"),
                    sans("h1_3_phi70_d23_45_t12", M, 1.3, 70, 23.45, 12, "-0.041385"),
                    // The setting test comes first: t = 0 would otherwise divide by zero.
                    sans("h1_3_phi70_d23_45_t0", M, 1.3, 70, 23.45, 0, "-0.041385"),
                    sans("h1_3_phim90_d0_t12", M, 1.3, -90, 0, 12, "0")),
    nomdeligne{});

// Angles outside +-90 degrees enter the sine and cosine as they are: 135 behaves like 45.
TEST(Coucher, LatitudeHorsDe90) {
    EXPECT_EQ(commetable(*calculduree(1.3, 135, 0, 6400), "12.39"), "12.39");
    EXPECT_EQ(commetable(*calculrayon(1.3, 135, 12.39, 0), "6405.1"), "6405.1");
}

} // namespace
