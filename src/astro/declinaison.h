#pragma once

// The declination of the Sun for a day number, step by step (calculdeclinaison in soleil.h
// gives only L and delta).
//
// Every field is a double rounded once from extended computation (64-bit significand,
// etendu/etendu.h, the same digits on every processor); the steps between them stay extended.
// Angles in degrees, never reduced to 0..360.

struct Etapesdeclinaison {
    double L;      // mean longitude, 0.985647342 N + 278.965
    double w;      // longitude of perigee, 0.0000469 N + 281.235
    double M;      // mean anomaly, L - w
    double v;      // true anomaly, M + 1.91934 sin M + 0.02 sin 2M
    double lambda; // true longitude, v + w
    double p;      // sin 23.45 * sin lambda, dimensionless, |p| <= sin 23.45
    double delta;  // declination, arc sine of p, -23.45..23.45
};

// All steps for day number N (a whole number, 1 or more). Cannot fault for a day number the
// calendar can give; a huge or non-finite N faults where the arithmetic does.
Etapesdeclinaison etapesdeclinaison(double N);
