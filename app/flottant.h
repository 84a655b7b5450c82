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
