#pragma once

// How far to trust a double-sunset result: its standard uncertainty from the standard
// uncertainties of the four inputs, to first order (JCGM 100, the Guide to the Expression of
// Uncertainty in Measurement) and by Monte Carlo draws (JCGM 101, its Supplement 1), and whether
// the first-order figure holds.
//
// Inputs and their uncertainties are in the frame's order and units (calculs.h): for the
// measurement h (m), phi (degrees), t (s), delta (degrees); for the prediction h (m), phi
// (degrees), delta (degrees), R (km); then, fifth, the lower eye's height h1 (m) of the terrain
// (terrain.h). The result is R (km) or t (s): the window's figure for the window's model.

#include "calculs.h"
#include "terrain.h"

#include <array>
#include <cstdint>
#include <optional>

// The coverage factor of a 95 % interval for a normal distribution.
inline constexpr double facteur95 = 1.959963984540054;

struct Propagation {
    double valeur = 0;             // the result
    double u = 0;                  // its combined standard uncertainty, same unit
    double bas = 0;                // the 95 % interval: valeur - 1.96 u ...
    double haut = 0;               // ... valeur + 1.96 u
    std::array<double, 5> parts{}; // each input's share of u^2, summing to 1 (all 0 when u = 0)
    std::size_t principale = 0;    // the input of the largest share
    // False when the result has no derivative in an input that has an uncertainty: the lower
    // eye at the surface (the dip grows as sqrt(h1)). u, the interval and the shares then leave
    // that input out; only draws can tell.
    bool lineaire = true;
};

// First order: u^2 = sum (c_i u_i)^2, with c_i the derivatives of the result's formula at the
// inputs: the routine's own for the window's model, those of the two dips otherwise. Nothing
// when the Sun does not set there; the routine's faults otherwise.
std::optional<Propagation> premierordre(Calcul calcul, const Valeurs& x, const Valeurs& u,
                                        const Terrain& terrain = {}, double uh1 = 0);

struct Tirage {
    std::int64_t n = 0;            // draws made
    std::int64_t sansresultat = 0; // draws where the Sun does not set, or the routine faults
    double moyenne = 0;            // over the draws with a result
    double u = 0;                  // their standard deviation
    double bas = 0;                // the probabilistically symmetric 95 % interval of those
    double haut = 0;               // draws (JCGM 101, 7.7)
};

// `n` draws of the inputs, each from the normal distribution of its value and standard
// uncertainty, computed by rayonterrain or dureeterrain (for the window's model, the window's
// routine); a draw of h1 below the surface or not below h has no result. The same seed gives
// the same figures on every system. n >= 1.
Tirage montecarlo(Calcul calcul, const Valeurs& x, const Valeurs& u, std::int64_t n,
                  std::uint64_t graine, const Terrain& terrain = {}, double uh1 = 0);

// Whether the first-order interval is validated by the draws (JCGM 101, 8): both ends within
// half a unit of the second significant digit of u, every draw gave a result, and the first
// order was linear.
bool valide(const Propagation& p, const Tirage& t);
