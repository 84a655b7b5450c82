// After a fault of any kind, the next computation gives bit for bit what it gives without it,
// even when the fault met a floating-point state left in disorder.

#include "ascension.h"
#include "duree.h"
#include "flottant.h"
#include "rayon.h"
#include "soleil.h"
#include "texte.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cstdint>
#include <functional>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
#include <fpu_control.h>
#define REPRISE_X87 1
#endif

namespace {

// An ordinary computation of every routine, as the bits of its results.
struct Empreinte {
    std::uint64_t L, delta, alpha, R, t;
    std::int32_t heures, minutes;
    bool operator==(const Empreinte&) const = default;
};

Empreinte calculordinaire() {
    const Declinaison d = calculdeclinaison(37374);
    const Ascension a = calculascension(d.L, d.delta);
    const Resultat R = calculrayon(8.7163300632320162, 48.564411337179386, 3.2344570557579053,
                                   -13.253026998059694);
    const Resultat t = calculduree(1.3, 45, 20, 6371);
    return {std::bit_cast<std::uint64_t>(d.L),
            std::bit_cast<std::uint64_t>(d.delta),
            std::bit_cast<std::uint64_t>(a.alpha),
            std::bit_cast<std::uint64_t>(R.value()),
            std::bit_cast<std::uint64_t>(t.value()),
            a.heures,
            a.minutes};
}

// Leaves the floating-point unit rounding upward with a 53-bit significand, as foreign code
// might; a fault must put the program's settings back.
void desordre() {
    std::fesetround(FE_UPWARD);
#ifdef REPRISE_X87
    fpu_control_t mot = _FPU_DOUBLE | _FPU_RC_UP | _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM |
                        _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(mot);
#endif
}

// Each faults the same way whatever the rounding settings, so that the disordered state
// changes only the results, not which fault is raised.
struct Faute {
    const char* nom;
    FaultKind kind;
    std::function<void()> calcul;
};

class Reprise : public testing::TestWithParam<Faute> {
  protected:
    void SetUp() override {
        reglageflottant();
        avant = calculordinaire();
    }
    void TearDown() override { reglageflottant(); }
    Empreinte avant{};
};

TEST_P(Reprise, CommeSansLaFaute) {
    EXPECT_EQ(fauteattendue(GetParam().kind, GetParam().calcul), "");
    EXPECT_TRUE(calculordinaire() == avant);
}

TEST_P(Reprise, ApresUnEtatEnDesordre) {
    desordre();
    EXPECT_FALSE(calculordinaire() == avant) << "the disorder must show in the results";
    EXPECT_EQ(fauteattendue(GetParam().kind, GetParam().calcul), "");
    EXPECT_TRUE(calculordinaire() == avant);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Reprise,
    testing::Values(Faute{"operation_incorrecte_ascension", FaultKind::InvalidOperation,
                          [] {
                              const Declinaison d = calculdeclinaison(45007);
                              calculascension(d.L, d.delta);
                          }},
                    Faute{"operation_incorrecte_duree", FaultKind::InvalidOperation,
                          [] {
                              calculduree(0, 45, 0, 0);
                          }},
                    Faute{"division_par_zero_rayon", FaultKind::DivisionByZero,
                          [] {
                              calculrayon(1.3, 45, 0, 20);
                          }},
                    Faute{"debordement_rayon", FaultKind::Overflow,
                          [] {
                              calculrayon(1e308, 45, 12.39, 0);
                          }},
                    Faute{"conversion", FaultKind::Conversion,
                          [] {
                              throw Fault(FaultKind::Conversion, "1.3");
                          }}),
    nomdeligne{});

} // namespace
