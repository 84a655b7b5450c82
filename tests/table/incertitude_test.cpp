// The uncertainty of a double-sunset result: the first-order coefficients against finite
// differences of the window's routine itself, the sensitivity to the latitude near the latitude
// where the Sun only grazes the horizon, and the Monte Carlo draws against the first order.

#include "incertitude.h"

#include "coucher.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A class's measurement (6405.1 km) and the prediction for the Earth's radius.
const Valeurs mesure = {1.3, 45.0, 12.39, 0.0};
const Valeurs prevision = {1.3, 45.0, 0.0, 6371.0};

double routine(Calcul calcul, const Valeurs& x) {
    const Resultat r = calcul == Calcul::mesure ? calculrayon(x[0], x[1], x[2], x[3])
                                                : calculduree(x[0], x[1], x[2], x[3]);
    return *r;
}

} // namespace

// Each input alone: its share of u against a central difference of the routine, with a step of
// a ten-thousandth of the input: the routine keeps cos theta, near 1, as a double, whose
// rounding would swamp a much smaller step. (A declination of 0 would have no share at all.)
TEST(Premierordre, CoefficientsDeLaRoutine) {
    for (const auto& [calcul, x] : {std::pair{Calcul::mesure, Valeurs{1.3, 45.0, 12.39, 10.0}},
                                    std::pair{Calcul::prevision, Valeurs{1.3, 45.0, -10.0, 6371.0}},
                                    std::pair{Calcul::mesure, Valeurs{0.2, 60.0, 30.0, 20.0}}}) {
        for (std::size_t i = 0; i < 4; ++i) {
            Valeurs u{};
            u[i] = 0.01 * std::abs(x[i]);
            const auto p = premierordre(calcul, x, u);
            ASSERT_TRUE(p);
            const double pas = u[i] * 0.01;
            Valeurs plus = x;
            Valeurs moins = x;
            plus[i] += pas;
            moins[i] -= pas;
            const double derivee = (routine(calcul, plus) - routine(calcul, moins)) / (2 * pas);
            EXPECT_NEAR(p->u, std::abs(derivee) * u[i], 2e-5 * p->u) << "entrée " << i;
            EXPECT_EQ(p->principale, i);
            EXPECT_DOUBLE_EQ(p->parts[i], 1.0);
        }
    }
}

// 0.1 degree of latitude, the declination of the summer solstice: the radius moves by about
// 0.5 % at 45 degrees, 1.6 % at 60 and 6.6 % at 65, where the Sun only just sets.
TEST(Premierordre, LatitudePresDuSoleilRasant) {
    const struct {
        double phi;
        double relative;
    } cas[] = {{45.0, 0.0051}, {60.0, 0.0165}, {65.0, 0.0655}};
    for (const auto& c : cas) {
        const Valeurs x = {1.3, c.phi, 20.0, 23.44};
        const auto p = premierordre(Calcul::mesure, x, {0.0, 0.1, 0.0, 0.0});
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->u / p->valeur, c.relative, 0.0005) << c.phi;
    }
}

TEST(Premierordre, PartsEtIntervalle) {
    const auto p = premierordre(Calcul::mesure, mesure, {0.02, 0.05, 0.3, 0.05});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->valeur, routine(Calcul::mesure, mesure));
    double somme = 0;
    for (const double part : p->parts) {
        somme += part;
        EXPECT_LE(part, p->parts[p->principale]);
    }
    EXPECT_NEAR(somme, 1.0, 1e-15);
    EXPECT_EQ(p->principale, 2u); // the time: 0.3 s of 12.39 s
    EXPECT_DOUBLE_EQ(p->haut - p->valeur, facteur95 * p->u);
    EXPECT_DOUBLE_EQ(p->valeur - p->bas, facteur95 * p->u);
}

TEST(Premierordre, SansCoucher) {
    EXPECT_FALSE(premierordre(Calcul::mesure, {1.3, 80.0, 12.0, 23.44}, {0.01, 0.1, 0.1, 0.1}));
    EXPECT_FALSE(premierordre(Calcul::prevision, {1.3, 80.0, 23.44, 6371.0}, {0, 0.1, 0, 0}));
}

// Far from the grazing latitude, with uncertainties small enough for the result to be nearly
// linear in the inputs, the draws give the first-order figures within their sampling error: a
// standard deviation from M draws is known to about u/sqrt(2M), a 2.5 % quantile to 0.019 u
// for M = 20000.
TEST(Montecarlo, AccordAvecLePremierOrdre) {
    for (const auto& [calcul, x, u] :
         {std::tuple{Calcul::mesure, mesure, Valeurs{0.005, 0.05, 0.03, 0.05}},
          std::tuple{Calcul::prevision, prevision, Valeurs{0.01, 0.05, 0.05, 10.0}}}) {
        const auto p = premierordre(calcul, x, u);
        ASSERT_TRUE(p);
        const Tirage t = montecarlo(calcul, x, u, 20000, 7);
        EXPECT_EQ(t.n, 20000);
        EXPECT_EQ(t.sansresultat, 0);
        EXPECT_NEAR(t.u, p->u, 4 * p->u / std::sqrt(2 * 20000.0));
        EXPECT_NEAR(t.moyenne, p->valeur, 4 * p->u / std::sqrt(20000.0));
        EXPECT_NEAR(t.bas, p->bas, 0.08 * p->u);
        EXPECT_NEAR(t.haut, p->haut, 0.08 * p->u);
    }
}

TEST(Montecarlo, MemeGraineMemesFigures) {
    const Valeurs u = {0.01, 0.05, 0.3, 0.05};
    const Tirage a = montecarlo(Calcul::mesure, mesure, u, 500, 42);
    const Tirage b = montecarlo(Calcul::mesure, mesure, u, 500, 42);
    const Tirage c = montecarlo(Calcul::mesure, mesure, u, 500, 43);
    EXPECT_EQ(a.moyenne, b.moyenne);
    EXPECT_EQ(a.u, b.u);
    EXPECT_EQ(a.bas, b.bas);
    EXPECT_EQ(a.haut, b.haut);
    EXPECT_NE(a.moyenne, c.moyenne);
}

// Small uncertainties far from the grazing latitude: the first order is validated. Near it, the
// radius is far from linear in the latitude, and some draws have no sunset at all: it is not.
TEST(Montecarlo, Validation) {
    const Valeurs petites = {0.001, 0.01, 0.02, 0.01};
    const auto p = premierordre(Calcul::mesure, mesure, petites);
    ASSERT_TRUE(p);
    EXPECT_TRUE(valide(*p, montecarlo(Calcul::mesure, mesure, petites, 20000, 1)));

    const Valeurs rasant = {1.3, 66.0, 40.0, 23.44};
    const Valeurs u = {0.01, 0.3, 0.3, 0.05};
    const auto q = premierordre(Calcul::mesure, rasant, u);
    ASSERT_TRUE(q);
    const Tirage t = montecarlo(Calcul::mesure, rasant, u, 5000, 1);
    EXPECT_GT(t.sansresultat, 0);
    EXPECT_FALSE(valide(*q, t));
}

// Seen from two heights and through the air's refraction: each of the five coefficients against
// a central difference of the two dips' result, the lower height's included.
TEST(Premierordre, CoefficientsDuTerrain) {
    const Terrain terrain{0.2, 0.13};
    for (const auto& [calcul, x] :
         {std::pair{Calcul::mesure, Valeurs{1.7, 45.0, 9.0, 10.0}},
          std::pair{Calcul::prevision, Valeurs{1.7, 45.0, -10.0, 6371.0}}}) {
        const bool rayon = calcul == Calcul::mesure; // clang 14 captures no structured binding
        const auto resultat = [rayon](const Valeurs& v, const Terrain& t) {
            return *(rayon ? rayonterrain(v, t) : dureeterrain(v, t));
        };
        for (std::size_t i = 0; i < 5; ++i) {
            Valeurs u{};
            double uh1 = 0;
            (i < 4 ? u[i] : uh1) = 0.01 * (i < 4 ? std::abs(x[i]) : terrain.h1);
            const auto p = premierordre(calcul, x, u, terrain, uh1);
            ASSERT_TRUE(p);
            EXPECT_TRUE(p->lineaire);
            const double pas = (i < 4 ? u[i] : uh1) * 0.01;
            Valeurs plus = x;
            Valeurs moins = x;
            Terrain haut = terrain;
            Terrain bas = terrain;
            if (i < 4) {
                plus[i] += pas;
                moins[i] -= pas;
            } else {
                haut.h1 += pas;
                bas.h1 -= pas;
            }
            const double derivee = (resultat(plus, haut) - resultat(moins, bas)) / (2 * pas);
            EXPECT_NEAR(p->u, std::abs(derivee) * (i < 4 ? u[i] : uh1), 2e-5 * p->u)
                << "entrée " << i;
            EXPECT_EQ(p->principale, i);
        }
    }
}

// The lower eye at the surface with an uncertainty: the dip grows as sqrt(h1), which has no
// derivative there; the first order says so, and the draws decide.
TEST(Premierordre, OeilBasALaSurface) {
    const Valeurs u = {0.01, 0.05, 0.1, 0.05};
    const auto p = premierordre(Calcul::mesure, mesure, u, {0.0, 0.13}, 0.05);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->lineaire);
    EXPECT_FALSE(valide(*p, montecarlo(Calcul::mesure, mesure, u, 2000, 3, {0.0, 0.13}, 0.05)));
    const auto q = premierordre(Calcul::mesure, mesure, u, {0.0, 0.13}, 0.0);
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->lineaire);
}

TEST(Montecarlo, AccordAvecLePremierOrdreDuTerrain) {
    const Terrain terrain{0.2, 0.13};
    const Valeurs x = {1.7, 45.0, 9.0, 10.0};
    const Valeurs u = {0.005, 0.05, 0.02, 0.05};
    const auto p = premierordre(Calcul::mesure, x, u, terrain, 0.005);
    ASSERT_TRUE(p);
    const Tirage t = montecarlo(Calcul::mesure, x, u, 20000, 11, terrain, 0.005);
    EXPECT_EQ(t.sansresultat, 0);
    EXPECT_NEAR(t.u, p->u, 4 * p->u / std::sqrt(2 * 20000.0));
    EXPECT_NEAR(t.bas, p->bas, 0.08 * p->u);
    EXPECT_NEAR(t.haut, p->haut, 0.08 * p->u);
}
