#pragma once

// The decimal constants of the numeric core, as texts: a double literal would round them to
// 53 bits before the 64-bit arithmetic reads them. Written once, for the core and the
// benchmark's floor alike.

namespace decimale {

// The solar model (declinaison.cpp, obliquite.h).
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
