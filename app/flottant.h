#pragma once

// Floating-point settings of the program.
//
// Computation runs in `long double`: on x86 with GCC or Clang that is the x87 extended format,
// 64-bit significand, rounding to nearest, ties to even. Every named quantity is stored as a
// `double`, rounded once.
//
// The floating-point exceptions stay masked in hardware. Status flags do not survive the
// optimiser's reordering, and traps arrive late and leave garbage behind, so the faults of the
// program come from explicit checks at each step instead (see astro/etendu.h). This function
// only puts the rounding and precision settings in force and clears the status flags.

// Puts the program's settings in force: round to nearest, 64-bit significand for x87
// intermediate results, all conditions masked, status flags cleared. Start-up calls it before
// anything else; every Fault calls it again when it is raised.
void reglageflottant() noexcept;

#include "fault.h"

#include <cfloat>
#include <cmath>

// Stores an extended value into a double, rounded once to nearest. Raises Fault(Overflow) when
// the rounded value lies beyond the double range, Fault(InvalidOperation) for a NaN (which an
// earlier step should already have refused). Tiny values become denormals or zero silently.
// The test comes before the conversion, since an out-of-range conversion is undefined in C++.
inline double stocke(long double v) {
    if (std::isnan(v)) {
        throw Fault(FaultKind::InvalidOperation);
    }
#if LDBL_MANT_DIG > DBL_MANT_DIG
    // Halfway between DBL_MAX and 2^1024: from there on, round-to-nearest gives infinity.
    constexpr long double limite = 0x1.fffffffffffff8p1023L;
    if (std::fabs(v) >= limite) {
        throw Fault(FaultKind::Overflow);
    }
#else
    if (std::isinf(v)) {
        throw Fault(FaultKind::Overflow);
    }
#endif
    return static_cast<double>(v);
}
