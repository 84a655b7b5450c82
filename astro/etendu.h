#pragma once

// Checked arithmetic on extended values (long double: on x86-64 with GCC or Clang the x87
// format, 64-bit significand, rounding to nearest).
//
// The hardware keeps every floating-point condition masked and its status flags do not survive
// the optimiser (see app/flottant.h), so each operation here tests its own operands and result
// and raises the matching Fault at once:
//   - a NaN result                                   -> InvalidOperation
//   - an infinite result from finite operands        -> Overflow
//   - x / 0 with x != 0                              -> DivisionByZero
//   - 0 / 0                                          -> InvalidOperation
//   - square root of a negative number               -> InvalidOperation
//   - truncation outside the 64-bit integer range    -> InvalidOperation
// Underflow, denormal operands and inexact results never fault. The checks are plain
// comparisons, so they behave the same at every optimisation level and under the sanitizers.
//
// An operation needs at least one `etendu` operand; a plain `long double` expression is not
// checked. Constants are written as long double literals so that they are the extended values
// nearest to their decimal forms.

#include "fault.h"
#include "flottant.h"

#include <cmath>
#include <cstdint>
#include <math.h>

class etendu {
  public:
    // Implicit on purpose: literals and stored doubles enter formulas as they are written.
    constexpr etendu(long double v) noexcept
        : v_(v) {} // NOLINT(google-explicit-constructor)

    constexpr long double valeur() const noexcept { return v_; }

    friend etendu operator+(etendu a, etendu b) { return verifie(a.v_ + b.v_, a, b); }
    friend etendu operator-(etendu a, etendu b) { return verifie(a.v_ - b.v_, a, b); }
    friend etendu operator*(etendu a, etendu b) { return verifie(a.v_ * b.v_, a, b); }
    friend etendu operator/(etendu a, etendu b) {
        if (b.v_ == 0) {
            throw Fault(a.v_ == 0 || std::isnan(a.v_) ? FaultKind::InvalidOperation
                                                      : FaultKind::DivisionByZero);
        }
        return verifie(a.v_ / b.v_, a, b);
    }

    friend bool operator>(etendu a, etendu b) noexcept { return a.v_ > b.v_; }
    friend bool operator<(etendu a, etendu b) noexcept { return a.v_ < b.v_; }

    // Checks a result computed outside the operators (a library function of one or two
    // operands).
    static etendu verifie(long double r, etendu a, etendu b = 0.0L) {
        if (std::isnan(r)) {
            throw Fault(FaultKind::InvalidOperation);
        }
        if (std::isinf(r) && std::isfinite(a.v_) && std::isfinite(b.v_)) {
            throw Fault(FaultKind::Overflow);
        }
        return r;
    }

  private:
    long double v_;
};

// The library functions are called by their C names: std::sin and friends go through
// __builtin_sinl, which the compiler folds for constant arguments with its own, differently
// rounded, arithmetic. The astro target also turns these builtins off, so every value comes
// from the C library at any optimisation level.

// Sine and cosine of an angle in radians (any finite value, not reduced beforehand).
inline etendu sinus(etendu a) {
    return etendu::verifie(::sinl(a.valeur()), a);
}
inline etendu cosinus(etendu a) {
    return etendu::verifie(::cosl(a.valeur()), a);
}

// Square root; a negative operand (not -0) is an invalid operation.
inline etendu racine(etendu a) {
    if (a < 0.0L) {
        throw Fault(FaultKind::InvalidOperation);
    }
    return etendu::verifie(::sqrtl(a.valeur()), a);
}

// Two-argument arc tangent of y / x, radians in -pi..pi; (0, 0) gives 0.
inline etendu arctan2(etendu y, etendu x) {
    return etendu::verifie(::atan2l(y.valeur(), x.valeur()), y, x);
}

// Truncation toward zero to a 64-bit integer. The range test comes first, since converting
// an out-of-range value is undefined in C++.
inline std::int64_t tronque(etendu a) {
    const long double v = a.valeur();
    if (!(v >= -0x1p63L && v < 0x1p63L)) {
        throw Fault(FaultKind::InvalidOperation);
    }
    return static_cast<std::int64_t>(v);
}

// Stores an extended value as a double, rounded once (app/flottant.h).
inline double stocke(etendu a) {
    return stocke(a.valeur());
}
