#pragma once

// The program's extended arithmetic, the same on every processor: GNU MPFR at 64-bit precision,
// rounding to nearest (ties to even), in the exponent range of the x87 extended format with its
// denormals (numbers from about 3.65e-4951 up to about 1.19e4932). Addition, subtraction,
// multiplication, division, square root, sine, cosine and the two-argument arc tangent are
// correctly rounded, so the digits depend neither on the processor nor on the compiler, its
// optimisation level or the C library.
//
// Every checked operation tests its operands and result and raises the matching Fault at once:
//   - a NaN result                                   -> InvalidOperation
//   - an infinite result from finite operands        -> Overflow
//   - x / 0 with x != 0                              -> DivisionByZero
//   - 0 / 0                                          -> InvalidOperation
//   - square root of a negative number               -> InvalidOperation
//   - truncation outside the 64-bit integer range    -> InvalidOperation
// Underflow, denormal operands and inexact results never fault.
//
// MPFR keeps its exponent range per thread. Each operation puts the extended range in force for
// its own work and restores whatever was there, so results do not depend on what ran before;
// a routine of many operations may hold a `plageetendue` so that this is done once.
//
// An operation needs at least one `etendu` operand; a plain double expression is not checked.
// Decimal constants come from their text through `constante`, never from a double literal.

#include "fault.h"

#include <cstdint> // before mpfr.h, which then declares its intmax_t functions

#include <mpfr.h>

#include <string>

class etendu {
  public:
    // Exact: every double is an extended value. Implicit on purpose: stored doubles and exact
    // integer constants enter formulas as they are written.
    etendu(double v) noexcept; // NOLINT(google-explicit-constructor)
    etendu() noexcept;         // +0
    etendu(const etendu& autre) noexcept;
    etendu& operator=(const etendu& autre) noexcept;
    ~etendu() = default; // the significand lives in the object: nothing to free

    bool estnan() const noexcept { return mpfr_nan_p(x_) != 0; }
    bool estfini() const noexcept { return mpfr_number_p(x_) != 0; }
    bool estnul() const noexcept { return mpfr_zero_p(x_) != 0; }
    bool estnegatif() const noexcept { return mpfr_signbit(x_) != 0; }

    // The value in MPFR's hexadecimal form (pi is "0x3.243f6a8885a308d4p+0"), for test
    // messages.
    std::string hexa() const;

    // The MPFR number itself, read-only, for code that needs another MPFR call.
    mpfr_srcptr mpfr() const noexcept { return x_; }

    friend etendu operator+(const etendu& a, const etendu& b);
    friend etendu operator-(const etendu& a, const etendu& b);
    friend etendu operator*(const etendu& a, const etendu& b);
    friend etendu operator/(const etendu& a, const etendu& b);
    friend etendu operator-(const etendu& a) noexcept;

    // Ordered comparisons; false when either side is NaN.
    friend bool operator>(const etendu& a, const etendu& b) noexcept;
    friend bool operator<(const etendu& a, const etendu& b) noexcept;
    friend bool operator==(const etendu& a, const etendu& b) noexcept;

    // The raw operations under the extended format: correctly rounded, denormals where they
    // fall, infinity on overflow, NaN for an undefined result. No Fault.
    struct brut;

  private:
    friend class Acces;
    void initialise() noexcept;
    mpfr_ptr ecrit() noexcept { return x_; }

    // One limb holds the 64-bit significand on every platform MPFR supports (limbs of 32 or
    // 64 bits give one or two).
    static constexpr mpfr_prec_t precision = 64;
    mp_limb_t limbes_[(precision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS];
    mpfr_t x_;
};

struct etendu::brut {
    static etendu somme(const etendu& a, const etendu& b) noexcept;
    static etendu difference(const etendu& a, const etendu& b) noexcept;
    static etendu produit(const etendu& a, const etendu& b) noexcept;
    static etendu quotient(const etendu& a, const etendu& b) noexcept;
    // m x 10^e: one product by, or one quotient by, 10^|e| rounded to 64 bits. A power beyond
    // the extended range makes a product infinite (NaN when m is 0); a quotient by such a power
    // is still taken, and is tiny or zero.
    static etendu dixpuissance(const etendu& m, std::int64_t e) noexcept;
};

// Puts the extended exponent range in force for its lifetime, and what was there back at the
// end; the operations run inside it, on the same thread, leave the range alone. Nests.
class plageetendue {
  public:
    plageetendue() noexcept;
    ~plageetendue();
    plageetendue(const plageetendue&) = delete;
    plageetendue& operator=(const plageetendue&) = delete;

  private:
    mpfr_exp_t emin_ = 0;
    mpfr_exp_t emax_ = 0;
};

// The 64-bit-significand number nearest to a constant written in decimal ("0.985647342") or
// in C99 hexadecimal ("0x1p-16445"); the extended limits round as the format does.
etendu constante(const char* texte);

// Sine and cosine of an angle in radians (any finite value, not reduced beforehand).
etendu sinus(const etendu& a);
etendu cosinus(const etendu& a);

// Square root; a negative operand (not -0) is an invalid operation.
etendu racine(const etendu& a);

// Natural logarithm; 0 is a division by zero, a negative operand an invalid operation.
etendu logarithme(const etendu& a);

// Two-argument arc tangent of y / x, radians in -pi..pi; (0, 0) gives 0.
etendu arctan2(const etendu& y, const etendu& x);

// Truncation toward zero to a 64-bit integer.
std::int64_t tronque(const etendu& a);

// Stores an extended value as a double, rounded once to nearest. Raises Fault(Overflow) when
// the rounded value lies beyond the double range, Fault(InvalidOperation) for a NaN (which an
// earlier step should already have refused). Tiny values become denormals or zero silently.
double stocke(const etendu& a);

// pi rounded to 64 bits, and 2 pi, exactly twice that.
const etendu& pi();
const etendu& deuxpi();

// Frees what MPFR keeps for the calling thread (the caches of its constants, its memory pool).
// A thread other than the main one that computed calls it before it ends: otherwise that
// memory is lost with the thread.
void finfil() noexcept;
