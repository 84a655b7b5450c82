#pragma once

// The angle functions of the numeric core, on extended values (64-bit significand), each one
// rounding as the checked operations of etendu.h do.
//
// Angles are never reduced to 0..360 degrees: the sine and cosine receive the unreduced value.

#include "etendu.h"

// Degrees to radians: a * pi/180, with pi/180 the extended value nearest 0.017453292519943295769.
inline etendu radians(etendu a) {
    return a * 0.017453292519943295769L;
}

// Radians to degrees: a * 180/pi, with 180/pi the extended value nearest 57.295779513082320877.
inline etendu degres(etendu a) {
    return a * 57.295779513082320877L;
}

// Sine and cosine of an angle in degrees.
inline etendu sind(etendu a) {
    return sinus(radians(a));
}
inline etendu cosd(etendu a) {
    return cosinus(radians(a));
}

// Square as a plain product, so that a negative base squares normally.
inline etendu carre(etendu x) {
    return x * x;
}

// Arc sine of x, radians in -pi/2..pi/2. |x| > 1 takes the square root of a negative number:
// Fault(InvalidOperation).
inline etendu arcsinus(etendu x) {
    return arctan2(x, racine(1.0L - x * x));
}

// Arc cosine of x, radians in 0..pi; 1 gives 0 and -1 gives pi. |x| > 1 takes the square root
// of a negative number: Fault(InvalidOperation).
inline etendu arccosinus(etendu x) {
    return arctan2(racine(1.0L - x * x), x);
}

// Extended values nearest pi and 2 pi.
inline constexpr long double pi = 3.14159265358979323846264338327950288L;
inline constexpr long double deuxpi = 6.28318530717958647692528676655900577L;
