#pragma once

// The right ascension of the Sun, step by step (calculascension in soleil.h runs them all).
//
// L and delta are the mean longitude and declination of calculdeclinaison, degrees.

#include "etendu.h"
#include "soleil.h"

// x = cos L / cos delta, dimensionless, stored as a double. Uses the mean longitude L, not the
// true longitude, so |x| exceeds 1 on one or two days around each equinox.
double rapportascension(double L, double delta);

// q = cos 23.45 * sin L, extended, only compared with 0: q > 0 puts alpha in 0..12 hours,
// otherwise (q = 0 included) in 12..24.
etendu testascension(double L);

// alpha from x and q, then whole hours and minutes, truncated toward zero.
// Raises Fault(InvalidOperation) for |x| > 1 (the arc cosine's square root), in either branch.
Ascension ascension(double x, const etendu& q);
