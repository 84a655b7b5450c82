#include "tableau.h"

#include <algorithm>

bool Tableau::complet() const noexcept {
    return std::all_of(lignes.begin(), lignes.end(), [](const Ligne& l) { return l.calculee; });
}
