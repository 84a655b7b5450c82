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

// An input or the result of a computation: its heading (halvoran-table's texte and CSV), its
// name (the option --hauteur, the JSON key of its text), its symbol (the core's, the JSON key
// of its raw value) and, for an input, its place in the order in which the frame's button
// reads its fields (0 first).
struct Grandeur {
    const char16_t* titre; // "hauteur (m)"
    const char* nom;       // "hauteur"
    const char* symbole;   // "h"
    std::size_t lecture = 0;
};

// The four inputs in the order of the frame's columns from left to right, which is the order of
// the core's arguments (coucher.h), each with its reading place: the one table of them.
//   mesure     height (m), latitude (degrees), time between the two sunsets (s), declination
//              (degrees)
//   prevision  height (m), latitude (degrees), declination (degrees), Earth radius (km)
// The button reads the declination first, then the height, the latitude, and the time or the
// radius.
const std::array<Grandeur, 4>& entrees(Calcul calcul) noexcept;
// The result: the radius or the time.
const Grandeur& resultat(Calcul calcul) noexcept;

// The four fields' texts, or their values, in the order of the columns above.
using Textes = std::array<QString, 4>;
using Valeurs = std::array<double, 4>;

// The reading order, as indices of the columns: from the table above.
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
