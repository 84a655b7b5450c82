#pragma once

// The inputs of the recorded table, built the same way, in the same order, by the generator
// and by the test: every day of 1901-2100 and a few dates beyond, then the measurement and the
// prediction inputs (the reference tables, fixed extreme values, scans across the boundaries
// where the outcome changes kind, and random rows from a fixed seed).
//
// Only integer arithmetic, single IEEE double operations and exact library functions (fabs,
// copysign, ldexp) make them, so they come out the same on every platform; the table stores a
// fingerprint of each list to show that they did.

#include <chrono>
#include <cstdint>
#include <vector>

namespace releve {

struct Mesure {
    double h;     // eye height, metres
    double phi;   // latitude, degrees
    double t;     // time between the two sunsets, seconds
    double delta; // declination, degrees
};

struct Prevision {
    double h;     // eye height, metres
    double phi;   // latitude, degrees
    double delta; // declination, degrees
    double R;     // Earth radius, kilometres
};

// 1901-01-01 to 2100-12-31 in order, then the dates of the reference tables outside that
// range and the first and last dates of the window's picker.
std::vector<std::chrono::sys_days> jours();

std::vector<Mesure> mesures();
std::vector<Prevision> previsions();

// FNV-1a over the inputs' bits (days since 1970-01-01 as 64-bit integers, doubles as their
// binary64 patterns), each as 8 little-endian bytes.
std::uint64_t empreinte(const std::vector<std::chrono::sys_days>& jours);
std::uint64_t empreinte(const std::vector<Mesure>& mesures);
std::uint64_t empreinte(const std::vector<Prevision>& previsions);

} // namespace releve
