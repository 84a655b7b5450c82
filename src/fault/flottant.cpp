#include "flottant.h"

#include <cfenv>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
#include <fpu_control.h>
#include <xmmintrin.h>
#define HALVORAN_X87 1
#endif

void reglageflottant() noexcept {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
#ifdef __GLIBC__
    fedisableexcept(FE_ALL_EXCEPT);
#endif
#ifdef HALVORAN_X87
    // Precision control: 64-bit significand; rounding: to nearest; every exception masked.
    fpu_control_t mot = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM |
                        _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(mot);
    // FE_ALL_EXCEPT leaves out the denormal-operand flag, which MPFR's rounding of a tiny value
    // to double raises; clear it too.
    constexpr unsigned denormal = 0x2;
    _mm_setcsr(_mm_getcsr() & ~denormal);
#endif
}
