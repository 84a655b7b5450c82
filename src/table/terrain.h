#pragma once

// The double sunset beyond the window's model: the lower eye above the horizon's surface, and
// the refraction of the air between the water and the eye.
//
// The window takes the first sighting at the level of the horizon's surface: the time between
// the two sunsets is the Sun's descent through the dip of the horizon seen from h. Seen from two
// heights h1 < h2 above that surface, it is the descent through the difference of the two dips,
//   theta(h2) - theta(h1) = t sqrt(k) pi / 43200,   theta(h) = arctan(sqrt(h (2R + h)) / R),
// which is solved for R. A ray that bends with the coefficient kappa (the Earth's radius over
// the ray's radius of curvature: about 0.13 just above water, more over cold water, less over
// warm) shows the horizon of an Earth of radius R / (1 - kappa); the radius found from the dips
// is that one, and R is (1 - kappa) times it.
//
// Heights in metres, angles in degrees, t in seconds, R in kilometres, as the window's fields.

#include "calculs.h"
#include "etendu.h"

struct Terrain {
    double h1 = 0;    // the lower eye's height above the horizon's surface, m (0 <= h1 < h)
    double kappa = 0; // the refraction coefficient (0 <= kappa < 1); 0: no refraction
};

// Whether it is the window's model: the lower eye at the surface, no refraction.
inline bool modelefenetre(const Terrain& t) {
    return t.h1 == 0 && t.kappa == 0;
}

// The dip of the horizon seen from h above it, radians, for a radius R, h and R in the same
// unit.
etendu depression(const etendu& h, const etendu& R);

// The Sun's descent between the two sunsets, radians: t sqrt(k) pi / 43200 for t seconds and
// the setting factor k, as the window's routine computes it.
etendu descente(double t, const etendu& k);

// The radius from the measurement's four inputs (calculs.h: h, phi, t, delta; here h is the
// upper eye's height) and the terrain; exactly the window's calculrayon for the window's model.
// sanscoucher when k <= 0. Faults as the routine.
Resultat rayonterrain(const Valeurs& x, const Terrain& terrain);

// The time between the two sunsets from the prediction's four inputs (h, phi, delta, R) and the
// terrain; exactly the window's calculduree for the window's model. sanscoucher when k <= 0.
Resultat dureeterrain(const Valeurs& x, const Terrain& terrain);
