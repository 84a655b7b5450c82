#pragma once

// How far to trust a double-sunset result: its standard uncertainty from the standard
// uncertainties of the four inputs, to first order (JCGM 100, the Guide to the Expression of
// Uncertainty in Measurement) and by Monte Carlo draws (JCGM 101, its Supplement 1), and whether
// the first-order figure holds.
//
// Inputs and their uncertainties are in the frame's order and units (calculs.h): for the
// measurement h (m), phi (degrees), t (s), delta (degrees); for the prediction h (m), phi
// (degrees), delta (degrees), R (km). The result is the window's figure, R (km) or t (s).

#include "calculs.h"

#include <array>
#include <cstdint>
#include <optional>

// The coverage factor of a 95 % interval for a normal distribution.
inline constexpr double facteur95 = 1.959963984540054;

struct Propagation {
    double valeur = 0;             // the window's figure
    double u = 0;                  // its combined standard uncertainty, same unit
    double bas = 0;                // the 95 % interval: valeur - 1.96 u ...
    double haut = 0;               // ... valeur + 1.96 u
    std::array<double, 4> parts{}; // each input's share of u^2, summing to 1 (all 0 when u = 0)
    std::size_t principale = 0;    // the input of the largest share
};

// First order: u^2 = sum (c_i u_i)^2, with c_i the derivatives of the routine's own formula at
// the inputs. Nothing when the Sun does not set there; the routine's faults otherwise.
std::optional<Propagation> premierordre(Calcul calcul, const Valeurs& x, const Valeurs& u);

struct Tirage {
    std::int64_t n = 0;            // draws made
    std::int64_t sansresultat = 0; // draws where the Sun does not set, or the routine faults
    double moyenne = 0;            // over the draws with a result
    double u = 0;                  // their standard deviation
    double bas = 0;                // the probabilistically symmetric 95 % interval of those
    double haut = 0;               // draws (JCGM 101, 7.7)
};

// `n` draws of the four inputs, each from the normal distribution of its value and standard
// uncertainty, computed by the window's routine. The same seed gives the same figures on every
// system. n >= 1.
Tirage montecarlo(Calcul calcul, const Valeurs& x, const Valeurs& u, std::int64_t n,
                  std::uint64_t graine);

// Whether the first-order interval is validated by the draws (JCGM 101, 8): both ends within
// half a unit of the second significant digit of u, and every draw gave a result.
bool valide(const Propagation& p, const Tirage& t);
