#pragma once

// Floating-point settings of the program's own double arithmetic.
//
// The extended computation (64-bit significand) does not run on the hardware: it goes through
// GNU MPFR (etendu/etendu.h), whose digits depend on no processor setting. Every named quantity
// is stored as a `double`, rounded once.
//
// The floating-point exceptions stay masked in hardware: the program's faults come from the
// explicit checks of the extended arithmetic at each step (etendu/etendu.h), never from a trap
// or a status flag. These settings only keep what runs in plain double (Qt, the C library)
// rounding to nearest.

// Puts the program's settings in force: round to nearest, 64-bit significand for x87
// intermediate results, all conditions masked, status flags cleared. Start-up calls it before
// anything else; the number reader calls it again as it returns or raises a Fault, and the
// handler boundary before it shows a fault, so that the error box and whatever runs next
// compute exactly as if the fault had not happened.
void reglageflottant() noexcept;
