#pragma once

// The decimal constants of the numeric core, as the texts they are written in. The core turns
// each into the extended value nearest to it (constante, etendu.h); the benchmark's floor sets
// its MPFR variables from the same texts, so both compute with the same numbers.

namespace decimale {

// The solar model (declinaison.cpp, ascension.cpp).
inline constexpr const char* pente = "0.985647342";      // mean longitude, degrees per day
inline constexpr const char* origine = "278.965";        // mean longitude on day 0, degrees
inline constexpr const char* penteperigee = "0.0000469"; // longitude of perigee, degrees per day
inline constexpr const char* perigee = "281.235";        // longitude of perigee on day 0, degrees
inline constexpr const char* centre1 = "1.91934";        // equation of centre, degrees
inline constexpr const char* centre2 = "0.02";           // its second term, degrees
inline constexpr const char* obliquite = "23.45";        // obliquity of the ecliptic, degrees

// Units (angle.h, rayon.cpp, duree.cpp).
inline constexpr const char* radian = "0.017453292519943295769"; // pi / 180
inline constexpr const char* degre = "57.295779513082320877";    // 180 / pi
inline constexpr const char* milli = "0.001";                    // kilometres per metre

} // namespace decimale
