// The double sunset seen from two heights, and with the air's refraction: the window's figures
// when the lower eye is at the surface and the air does not bend the ray, and otherwise the
// radius whose two dips, computed here directly, give the time measured.

#include "terrain.h"

#include "coucher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The time between the two sunsets seen from h1 and h2 (m) for a radius R (km) and a ray that
// bends with kappa: the descent through the difference of the two dips of an Earth of radius
// R / (1 - kappa).
double temps(double h1, double h2, double R, double kappa, double phi, double delta) {
    const double Re = R / (1 - kappa);
    const auto dip = [Re](double h) {
        const double km = h / 1000;
        return std::atan(std::sqrt(km * (2 * Re + km)) / Re);
    };
    const double rad = std::numbers::pi / 180;
    const double k = std::pow(std::cos(delta * rad), 2) - std::pow(std::sin(phi * rad), 2);
    return (dip(h2) - dip(h1)) * 43200 / (std::numbers::pi * std::sqrt(k));
}

} // namespace

TEST(Terrain, LeModeleDeLaFenetre) {
    for (const Valeurs& x : {Valeurs{1.3, 45.0, 12.39, 0.0}, Valeurs{2.0, 60.0, 30.0, 20.0},
                             Valeurs{0.5, -30.0, 5.0, -23.44}}) {
        EXPECT_EQ(rayonterrain(x, {}), calculrayon(x[0], x[1], x[2], x[3]));
        const Valeurs p = {x[0], x[1], x[3], 6371.0};
        EXPECT_EQ(dureeterrain(p, {}), calculduree(p[0], p[1], p[2], p[3]));
    }
    EXPECT_FALSE(rayonterrain({1.3, 80.0, 12.0, 23.44}, {0.2, 0.13}));
    EXPECT_FALSE(dureeterrain({1.3, 80.0, 23.44, 6371.0}, {0.2, 0.13}));
}

// From the surface, refraction only scales the radius by 1 - kappa.
TEST(Terrain, RefractionDepuisLaSurface) {
    const Valeurs x = {1.3, 45.0, 12.39, 0.0};
    for (const double kappa : {0.07, 0.13, 0.25}) {
        EXPECT_DOUBLE_EQ(*rayonterrain(x, {0.0, kappa}),
                         (1 - kappa) * *calculrayon(1.3, 45.0, 12.39, 0.0));
    }
}

// The time of two dips computed from R gives R back, and R gives that time; taking the
// difference of the heights as the window's height instead doubles the radius (h1 = 0.2 m,
// h2 = 1.7 m: about 13,000 km for 6,371).
TEST(Terrain, DeuxHauteurs) {
    const struct {
        double h1, h2, phi, delta, kappa;
    } cas[] = {
        {0.2, 1.7, 45.0, 0.0, 0.0},     {0.2, 1.7, 45.0, 0.0, 0.13},  {0.1, 0.4, 50.0, 15.0, 0.0},
        {1.0, 30.0, 20.0, -10.0, 0.13}, {0.3, 2.0, 60.0, 23.44, 0.2},
    };
    for (const auto& c : cas) {
        const double t = temps(c.h1, c.h2, 6371.0, c.kappa, c.phi, c.delta);
        const Terrain terrain{c.h1, c.kappa};
        EXPECT_NEAR(*rayonterrain({c.h2, c.phi, t, c.delta}, terrain), 6371.0, 1e-8 * 6371.0)
            << c.h1 << " " << c.h2 << " " << c.kappa;
        EXPECT_NEAR(*dureeterrain({c.h2, c.phi, c.delta, 6371.0}, terrain), t, 1e-9 * t);
    }
    const double t = temps(0.2, 1.7, 6371.0, 0.0, 45.0, 0.0);
    const double fenetre = *calculrayon(1.5, 45.0, t, 0.0);
    EXPECT_GT(fenetre, 12500.0);
    EXPECT_LT(fenetre, 13500.0);
}
