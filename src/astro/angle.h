#pragma once

// The angle functions of the numeric core, on extended values (64-bit significand, the same
// digits on every processor), each one rounding and checking as the operations of etendu.h do.
//
// Angles are never reduced to 0..360 degrees: the sine and cosine receive the unreduced value.

#include "decimales.h"
#include "etendu.h"

// Degrees to radians: a * pi/180, with pi/180 the extended value nearest 0.017453292519943295769.
inline etendu radians(const etendu& a) {
    static const etendu facteur = constante(decimale::radian);
    return a * facteur;
}

// Radians to degrees: a * 180/pi, with 180/pi the extended value nearest 57.295779513082320877.
inline etendu degres(const etendu& a) {
    static const etendu facteur = constante(decimale::degre);
    return a * facteur;
}

// Sine and cosine of an angle in degrees.
inline etendu sind(const etendu& a) {
    return sinus(radians(a));
}
inline etendu cosd(const etendu& a) {
    return cosinus(radians(a));
}

// Square as a plain product, so that a negative base squares normally.
inline etendu carre(const etendu& x) {
    return x * x;
}

// Arc sine of x, radians in -pi/2..pi/2. |x| > 1 takes the square root of a negative number:
// Fault(InvalidOperation).
inline etendu arcsinus(const etendu& x) {
    return arctan2(x, racine(1.0 - x * x));
}

// Arc cosine of x, radians in 0..pi; 1 gives 0 and -1 gives pi. |x| > 1 takes the square root
// of a negative number: Fault(InvalidOperation).
inline etendu arccosinus(const etendu& x) {
    return arctan2(racine(1.0 - x * x), x);
}
