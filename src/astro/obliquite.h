#pragma once

// Obliquity of the ecliptic, 23.45 degrees, as the extended value nearest to it, and its sine
// and cosine (extended), computed once.

#include "angle.h"
#include "decimales.h"

inline const etendu& obliquite() {
    static const etendu valeur = constante(decimale::obliquite);
    return valeur;
}

inline const etendu& sinobliquite() {
    static const etendu valeur = sind(obliquite());
    return valeur;
}

inline const etendu& cosobliquite() {
    static const etendu valeur = cosd(obliquite());
    return valeur;
}
