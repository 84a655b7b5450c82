// The reader leaves the program's floating-point settings in force, flags cleared, whether the
// conversion succeeds or fails, and converts under its own settings whatever it finds.

#include "separe.h"

#include "fault.h"
#include "flottant.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <optional>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
#include <fpu_control.h>
#include <xmmintrin.h>
#define HALVORAN_X87 1
#endif

namespace {

struct Etat {
    int arrondi;
    int drapeaux;
    unsigned controle; // x87 control word
    unsigned mxcsr;

    static Etat maintenant() {
        Etat e{std::fegetround(), std::fetestexcept(FE_ALL_EXCEPT), 0, 0};
#ifdef HALVORAN_X87
        fpu_control_t mot = 0;
        _FPU_GETCW(mot);
        e.controle = mot;
        e.mxcsr = _mm_getcsr();
#endif
        return e;
    }
};

struct Cas {
    const char* nom;
    const char* texte;
    std::optional<double> valeur; // nothing: a fault
};

void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.nom;
}

class Reglages : public testing::TestWithParam<Cas> {
  protected:
    void SetUp() override {
        reglageflottant();
        programme_ = Etat::maintenant();
        // Someone else's settings: rounding up, double precision, flags raised.
        std::fesetround(FE_UPWARD);
#ifdef HALVORAN_X87
        fpu_control_t mot = 0;
        _FPU_GETCW(mot);
        mot = static_cast<fpu_control_t>((mot & ~_FPU_EXTENDED) | _FPU_DOUBLE);
        _FPU_SETCW(mot);
#endif
        std::feraiseexcept(FE_INEXACT | FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    }
    void TearDown() override { reglageflottant(); }

    Etat programme_{};
    Separateur sep_{u','};
};

TEST_P(Reglages, RemisEnVigueurAuRetour) {
    const Cas& cas = GetParam();
    std::optional<double> lu;
    try {
        lu = lirenombre(q(cas.texte));
    } catch (const Fault&) {
    }
    const Etat apres = Etat::maintenant();
    EXPECT_EQ(lu, cas.valeur);
    EXPECT_EQ(apres.arrondi, FE_TONEAREST);
    EXPECT_EQ(apres.drapeaux, 0);
    EXPECT_EQ(apres.controle, programme_.controle);
    EXPECT_EQ(apres.mxcsr, programme_.mxcsr);
}

// clang-format off
const Cas cas[] = {
    {"lu",                 "1,5",     1.5},
    {"lu_inexact",         "0,1",     0.1},
    {"lu_sous_les_doubles", "1e-330", 0.0},
    {"lu_denormal",        "1e-310",  1e-310},
    {"pas_un_nombre",      "1.3",     std::nullopt},
    {"debordement",        "1E400",   std::nullopt},
    {"hors_de_l_etendu",   "1E4999",  std::nullopt},
    {"indefini",           "0E4999",  std::nullopt},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Textes, Reglages, testing::ValuesIn(cas), NomDuCas());

} // namespace
