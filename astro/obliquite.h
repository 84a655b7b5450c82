#pragma once

// Obliquity of the ecliptic, 23.45 degrees, as the extended value nearest to it.

#include "etendu.h"

inline const etendu& obliquite() {
    static const etendu valeur = constante("23.45");
    return valeur;
}
