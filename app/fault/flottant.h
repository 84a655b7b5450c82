#pragma once

// Floating-point settings of the program's own double arithmetic.
//
// The extended computation (64-bit significand) does not run on the hardware: it goes through
// GNU MPFR (astro/etendu.h), whose digits depend on no processor setting. Every named quantity
// is stored as a `double`, rounded once.
//
// The floating-point exceptions stay masked in hardware. Status flags do not survive the
// optimiser's reordering, and traps arrive late and leave garbage behind, so the faults of the
// program come from explicit checks at each step instead (see astro/etendu.h). This function
// only puts the rounding and precision settings in force and clears the status flags.

// Puts the program's settings in force: round to nearest, 64-bit significand for x87
// intermediate results, all conditions masked, status flags cleared. Start-up calls it before
// anything else; the number reader calls it again before it returns or raises a Fault, and the
// handler boundary once it has shown a fault, so that whatever runs next computes exactly as
// if the fault had not happened.
void reglageflottant() noexcept;
