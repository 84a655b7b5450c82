#pragma once

// The double-sunset method. An observer sees the Sun set, rises by h and sees it set a second
// time t seconds later: with k = cos^2 delta - sin^2 phi, the horizon dip theta satisfies
// cos theta = R / (R + h) and t = theta * 86400 / (2 pi) / sqrt(k).
//
// Precision: inputs and results are doubles; the named intermediate quantities are doubles
// rounded once from extended computation (64-bit significand, etendu/etendu.h); everything
// between them stays extended. The digits are the same on every processor and compiler.
//
// No input is range-checked: any finite value is accepted, and angles outside +-90 degrees
// just enter the sine and cosine.

#include <optional>

// A value, or the outcome sanscoucher: the Sun does not set that day at that latitude.
using Resultat = std::optional<double>;
inline constexpr std::nullopt_t sanscoucher = std::nullopt;

// Setting factor k = cos^2 delta - sin^2 phi (dimensionless); the Sun sets only when k > 0.
//   phi    latitude, degrees
//   delta  Sun's declination, degrees
double facteurcoucher(double phi, double delta);

// Earth radius from the time between two sunsets (measurement).
//   h      eye height above the first sighting point, metres
//   phi    observer's latitude, degrees
//   t      time between the two sunsets, seconds
//   delta  Sun's declination, degrees
// Gives R in kilometres, or sanscoucher when k <= 0 (then nothing else is computed).
// Raises Fault: DivisionByZero when cos theta is 1 as a double and h != 0 (t = 0, or
// t * sqrt(k) below about 0.000145 s); InvalidOperation for the same with h = 0; Overflow for a
// radius beyond the double range.
Resultat calculrayon(double h, double phi, double t, double delta);

// Expected time between two sunsets (prediction).
//   h      eye height, metres
//   phi    latitude, degrees
//   delta  Sun's declination, degrees
//   R      Earth radius, kilometres
// Gives t in seconds, or sanscoucher when k <= 0. The radius steps run before the setting
// test, so their faults come first: InvalidOperation for h * 0.001 + R = 0 with R = 0, or for
// |R / (h * 0.001 + R)| > 1; DivisionByZero for h * 0.001 + R = 0 with R != 0.
Resultat calculduree(double h, double phi, double delta, double R);
