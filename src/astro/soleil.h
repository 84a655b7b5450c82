#pragma once

// The Sun's position for a calendar day, from a compact model of its apparent orbit: mean
// longitude and longitude of perigee growing linearly with the day number, a two-term equation
// of centre and a fixed obliquity of 23.45 degrees.
//
// Precision: every quantity returned is a double rounded once from an extended computation
// (64-bit significand, etendu/etendu.h); intermediate steps stay extended. The digits are the
// same on every processor and compiler.
//
// Call in this order: numerojour, calculdeclinaison, use the declination, calculascension.
// The last one faults on one or two days around each equinox, and the declination must be
// usable before that.

#include <chrono>
#include <cstdint>

struct Declinaison {
    double L;     // mean longitude, degrees, not reduced to 0..360 (about 44640 in March 2024)
    double delta; // declination, degrees, -23.45..23.45
};

struct Ascension {
    double alpha;         // right ascension, decimal hours, 0..24
    std::int32_t heures;  // whole hours, alpha truncated toward zero, 0..24
    std::int32_t minutes; // whole minutes of what is left, truncated toward zero, 0..59
};

// Day 1 of the program's day count, the origin that the window gives numerojour.
inline constexpr std::chrono::sys_days premierjour{std::chrono::year{1901} / std::chrono::January /
                                                   1};

// Day number: whole days between `date` and `origine` in absolute value, plus 1, as a double.
// With origine premierjour (1901-01-01), that day is 1, and both 1900-12-31 and 1901-01-02 are 2.
double numerojour(std::chrono::sys_days date, std::chrono::sys_days origine);

// Mean longitude and declination for day number N (a whole number, 1 or more).
// Cannot fault for any day number the calendar can give.
Declinaison calculdeclinaison(double N);

// Right ascension from the mean longitude L and declination delta of calculdeclinaison.
// Raises Fault(InvalidOperation) when cos L / cos delta lies outside -1..1, which happens on
// one or two days around each equinox (719 days over 1901-2100).
Ascension calculascension(double L, double delta);
