// After a fault of any kind, the next computation gives bit for bit what it gives without it;
// and neither the processor's rounding nor MPFR's own state left in disorder by other code
// changes any digit, nor do the core and the number reader leave that state changed.

#include "ascension.h"
#include "duree.h"
#include "flottant.h"
#include "nombre.h"
#include "rayon.h"
#include "soleil.h"
#include "texte.h"

#include <gtest/gtest.h>

#include <mpfr.h>

#include <bit>
#include <cfenv>
#include <cstdint>
#include <functional>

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

// Leaves the processor rounding upward, and MPFR with an exponent range too narrow for the
// core's values, another default precision and rounding, and every flag raised, as foreign code
// might.
constexpr mpfr_exp_t emindesordre = -20;
constexpr mpfr_exp_t emaxdesordre = 10;
void desordre() {
    std::fesetround(FE_UPWARD);
    mpfr_set_emin(emindesordre);
    mpfr_set_emax(emaxdesordre);
    mpfr_set_default_prec(24);
    mpfr_set_default_rounding_mode(MPFR_RNDU);
    mpfr_flags_set(MPFR_FLAGS_ALL);
}

// What MPFR had before the disorder.
struct EtatMpfr {
    mpfr_exp_t emin = mpfr_get_emin();
    mpfr_exp_t emax = mpfr_get_emax();
    mpfr_prec_t precision = mpfr_get_default_prec();
    mpfr_rnd_t arrondi = mpfr_get_default_rounding_mode();
    void remet() const {
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
        mpfr_set_default_prec(precision);
        mpfr_set_default_rounding_mode(arrondi);
        mpfr_flags_clear(MPFR_FLAGS_ALL);
    }
};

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
    void TearDown() override {
        etat.remet();
        reglageflottant();
    }
    Empreinte avant{};
    EtatMpfr etat;
};

TEST_P(Reprise, CommeSansLaFaute) {
    EXPECT_EQ(fauteattendue(GetParam().kind, GetParam().calcul), "");
    EXPECT_TRUE(calculordinaire() == avant);
}

TEST_P(Reprise, ApresUnEtatEnDesordre) {
    desordre();
    EXPECT_TRUE(calculordinaire() == avant);
    EXPECT_EQ(fauteattendue(GetParam().kind, GetParam().calcul), "");
    EXPECT_TRUE(calculordinaire() == avant);
    // MPFR's exponent range is back as the computation found it, even through the fault.
    EXPECT_EQ(mpfr_get_emin(), emindesordre);
    EXPECT_EQ(mpfr_get_emax(), emaxdesordre);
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
                    // The reader's fault, after the most extended work it does: M read, then
                    // multiplied by a power of ten beyond the extended range.
                    Faute{"conversion", FaultKind::Conversion,
                          [] {
                              lirenombre(QStringLiteral("1E4999"));
                          }}),
    nomdeligne{});

} // namespace
