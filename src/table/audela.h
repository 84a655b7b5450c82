#pragma once

// What halvoran-table rayon and duree give beyond the window's figures, on request: the
// result's uncertainty from the inputs' (incertitude.h), the lower eye's height and the air's
// refraction (terrain.h). Without any of its options the rows are exactly the window's.

#include "calculs.h"
#include "incertitude.h"
#include "tableau.h"
#include "terrain.h"

#include <cstdint>
#include <vector>

struct Audela {
    bool actif = false;       // one of the options was given: the further columns
    Valeurs u{};              // the four inputs' standard uncertainties, same units (--u-...)
    Terrain terrain;          // --hauteur-basse, --refraction
    double uh1 = 0;           // --u-hauteur-basse
    std::int64_t tirages = 0; // --monte-carlo N; 0 for none
    std::uint64_t graine = 1; // --graine
};

// The draws that check a first-order figure that looks doubtful when no --monte-carlo is asked.
inline constexpr std::int64_t tiragescontrole = 2000;

// The further columns, after the result's:
//   incertitude, bas (95 %), haut (95 %)   texts as the result's ("31,2 km"); JSON also raw
//   part hauteur, part latitude, ...       each input's share of the variance ("62 %"), the
//                                          lower height's last; JSON also raw, from 0 to 1
//   principale                             the input of the largest share ("durée")
//   monte carlo, monte carlo incertitude, monte carlo bas (95 %), monte carlo haut (95 %),
//   tirages sans résultat                  with --monte-carlo only
//   fiabilité                              what the draws say of the first order, when drawn
std::vector<Colonne> colonnesaudela(Calcul calcul, const Audela& a);

// The further cells of a row whose four inputs read as `x`, their uncertainties `u`: `l` has
// its result's columns, the further ones are appended. `calculee` false (no sunset, a fault) or
// a result beyond the window's model (terrain) replaces the result's cells first.
void completeaudela(Ligne& l, std::size_t resultat, Calcul calcul, const Valeurs& x,
                    const Valeurs& u, const Audela& a);
