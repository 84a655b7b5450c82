#pragma once

// The double sunset's two computations as the window's frames run them, from the texts of their
// four fields: which text is read first, which routine of the core computes, which text shows
// the result and which warning stands for sanscoucher.

#include "coucher.h"

#include <QString>

#include <array>
#include <cstddef>

enum class Calcul {
    mesure,    // the Earth radius from a measured time (etikrayon)
    prevision, // the time between the two sunsets from a radius (etikduree)
};

// The four fields' texts, or their values, in the order of the frame's columns from left to
// right, which is the order of the core's arguments (coucher.h):
//   mesure     height (m), latitude (degrees), time between the two sunsets (s), declination
//              (degrees)
//   prevision  height (m), latitude (degrees), declination (degrees), Earth radius (km)
using Textes = std::array<QString, 4>;
using Valeurs = std::array<double, 4>;

// The order in which the frame's button reads its fields, as indices of the columns above: the
// declination first, then the height, the latitude, and the time or the radius.
std::array<std::size_t, 4> ordrelecture(Calcul calcul) noexcept;

// Reads the four texts with lirenombre (nombre.h) in the reading order: the first one that is not
// a number, or lies beyond the double range, raises its Fault and the later ones are not read.
Valeurs lis(Calcul calcul, const Textes& textes);

// Runs the core: calculrayon or calculduree. Gives the radius (km) or the time (s), or
// sanscoucher; raises the core's faults.
Resultat effectue(Calcul calcul, const Valeurs& valeurs);

// The result label's text for a value: texterayon or texteduree (resultats.h).
QString texteresultat(Calcul calcul, double valeur);

// The warning for sanscoucher (avertissements.h).
QString avertissement(Calcul calcul);
