// The checked extended operations: the fault each one raises, that tiny results stay silent,
// that the x87 extended format's limits are where they are, and that sine, cosine, square root
// and arc tangent are correctly rounded.

#include "attendu.h"
#include "etendu.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

namespace {

const etendu infini = std::numeric_limits<double>::infinity();
const etendu nan = std::numeric_limits<double>::quiet_NaN();
// The largest finite extended value and the smallest denormal.
const etendu maxetendu = constante("0x1.fffffffffffffffep16383");
const etendu minetendu = constante("0x1p-16445");

struct Operation {
    const char* nom;
    std::function<void()> calcul;
    FaultKind faute;
};

class OperationEtendue : public testing::TestWithParam<Operation> {};

TEST_P(OperationEtendue, LeveSaFaute) {
    EXPECT_EQ(fauteattendue(GetParam().faute, GetParam().calcul), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, OperationEtendue,
    testing::Values(
        Operation{"zero_sur_zero", [] { etendu(0.0) / 0.0; }, FaultKind::InvalidOperation},
        Operation{"un_sur_zero", [] { etendu(1.0) / 0.0; }, FaultKind::DivisionByZero},
        Operation{"moins_un_sur_moins_zero", [] { etendu(-1.0) / -0.0; },
                  FaultKind::DivisionByZero},
        Operation{"nan_sur_zero", [] { nan / 0.0; }, FaultKind::InvalidOperation},
        Operation{"infini_moins_infini", [] { infini - infini; }, FaultKind::InvalidOperation},
        Operation{"zero_fois_infini", [] { etendu(0.0) * infini; }, FaultKind::InvalidOperation},
        Operation{"produit_trop_grand", [] { maxetendu * 2.0; }, FaultKind::Overflow},
        Operation{"somme_trop_grande", [] { maxetendu + maxetendu; }, FaultKind::Overflow},
        Operation{"quotient_trop_grand", [] { maxetendu / 0.5; }, FaultKind::Overflow},
        Operation{"un_demi_ulp_au_dela", [] { maxetendu + constante("0x1p16319"); },
                  FaultKind::Overflow},
        Operation{"racine_de_moins_un", [] { racine(-1.0); }, FaultKind::InvalidOperation},
        Operation{"racine_d_un_infime_negatif", [] { racine(-minetendu); },
                  FaultKind::InvalidOperation},
        Operation{"sinus_de_l_infini", [] { sinus(infini); }, FaultKind::InvalidOperation},
        Operation{"cosinus_de_l_infini", [] { cosinus(-infini); }, FaultKind::InvalidOperation},
        Operation{"arctangente_de_nan", [] { arctan2(nan, 1.0); }, FaultKind::InvalidOperation},
        Operation{"logarithme_de_zero", [] { logarithme(0.0); }, FaultKind::DivisionByZero},
        Operation{"logarithme_de_moins_un", [] { logarithme(-1.0); }, FaultKind::InvalidOperation},
        Operation{"tronque_2_puissance_63", [] { tronque(constante("0x1p63")); },
                  FaultKind::InvalidOperation},
        Operation{"tronque_sous_moins_2_puissance_63",
                  [] { tronque(constante("-0x1.0000000000000002p63")); },
                  FaultKind::InvalidOperation},
        Operation{"tronque_nan", [] { tronque(nan); }, FaultKind::InvalidOperation},
        Operation{"stocke_au_dela_du_double", [] { stocke(constante("0x1.fffffffffffff8p1023")); },
                  FaultKind::Overflow},
        Operation{"stocke_negatif_au_dela_du_double", [] { stocke(constante("-1e400")); },
                  FaultKind::Overflow},
        Operation{"stocke_nan", [] { stocke(nan); }, FaultKind::InvalidOperation}),
    nomdeligne{});

// Values at the edges that must pass without a fault.
TEST(OperationEtendue, BordsSansFaute) {
    EXPECT_EQ(stocke(constante("0x1.fffffffffffff7fep1023")), DBL_MAX) << "rounds down";
    EXPECT_EQ(stocke(-etendu(DBL_MAX)), -DBL_MAX);
    EXPECT_EQ(tronque(constante("-0x1p63")), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(tronque(constante("0x1.fffffffffffffffep62")),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(tronque(-2.9), -2);
    EXPECT_TRUE(racine(-0.0) == 0.0);
    EXPECT_TRUE(infini + 1.0 == infini) << "no overflow from infinity";
    // Less than half a unit beyond the largest value rounds back to it.
    EXPECT_TRUE(maxetendu + constante("0x1p16318") == maxetendu);
    EXPECT_EQ(constante("1.2e4932").hexa(), "inf") << "a constant beyond the range overflows";
}

// Underflow and denormals are silent: results become denormal or zero, with one rounding.
TEST(OperationEtendue, SousDepassementSilencieux) {
    etendu produit = 1.0;
    ASSERT_NO_THROW(produit = constante("1e-4000") * constante("1e-4000"));
    EXPECT_TRUE(produit.estnul());
    // The smallest denormal, halved: a tie that goes to the even neighbour, zero; times 3/4
    // and 3/2 of it round to it and to twice it.
    EXPECT_TRUE((minetendu / 2.0).estnul()) << (minetendu / 2.0).hexa();
    EXPECT_TRUE(minetendu * constante("0.75") == minetendu);
    EXPECT_TRUE(minetendu * constante("1.5") == minetendu * 2.0);
    // A denormal keeps only the bits above 2^-16445: 1 + 2^-63 scaled to 2^-16383 loses its
    // last bit (a tie, to even), 1 + 3 x 2^-63 keeps 1 + 2^-61 of it.
    EXPECT_TRUE(constante("0x1.0000000000000002p-16383") == constante("0x1p-16383"));
    EXPECT_TRUE(constante("0x1.0000000000000002p-16383") * 1.0 == constante("0x1p-16383"));
    EXPECT_TRUE(constante("0x1.0000000000000006p-16383") * 1.0 ==
                constante("0x1.0000000000000008p-16383"));
    double petit = 1;
    ASSERT_NO_THROW(petit = stocke(constante("1e-320")));
    EXPECT_EQ(std::fpclassify(petit), FP_SUBNORMAL);
    ASSERT_NO_THROW(petit = stocke(constante("1e-330")));
    EXPECT_EQ(petit, 0.0);
    double denormal = 1;
    ASSERT_NO_THROW(denormal = stocke(etendu(DBL_TRUE_MIN) / 2.0 * 3.0));
    EXPECT_EQ(denormal, 2 * DBL_TRUE_MIN) << "1.5 x the smallest denormal, ties to even";
}

// The extended range is in force inside a plageetendue, nested or not, and for an operation on
// its own; what was there comes back, also after a fault.
TEST(OperationEtendue, PlageRemiseEnEtat) {
    const mpfr_exp_t emin0 = mpfr_get_emin();
    const mpfr_exp_t emax0 = mpfr_get_emax();
    mpfr_set_emin(-20);
    mpfr_set_emax(10);
    EXPECT_TRUE((etendu(1e300) * 1e300).estfini()) << "an operation on its own";
    EXPECT_TRUE((maxetendu * 0.5).estfini());
    {
        const plageetendue plage;
        EXPECT_EQ(mpfr_get_emax(), 16384);
        {
            const plageetendue interieure;
            EXPECT_EQ(fauteattendue(FaultKind::Overflow, [] { maxetendu * 2.0; }), "");
        }
        EXPECT_EQ(mpfr_get_emin(), -16444);
    }
    EXPECT_EQ(mpfr_get_emin(), -20);
    EXPECT_EQ(mpfr_get_emax(), 10);
    EXPECT_EQ(fauteattendue(FaultKind::DivisionByZero, [] { etendu(1.0) / 0.0; }), "");
    EXPECT_EQ(mpfr_get_emax(), 10);
    mpfr_set_emin(emin0);
    mpfr_set_emax(emax0);
}

// Pi and two pi are the extended values nearest them (rounded from a 600-bit computation).
TEST(OperationEtendue, Pi) {
    EXPECT_EQ(pi().hexa(), constante("0xc.90fdaa22168c235p-2").hexa());
    EXPECT_EQ(deuxpi().hexa(), constante("0xc.90fdaa22168c235p-1").hexa());
}

// The functions against their values rounded to 64 bits from a 600-bit computation (mpmath).
// The last four are arguments met by the core (on 1938-06-27 and in three predictions) whose
// exact result lies within 0.02 units of the last place of a tie: the x87 unit and glibc's
// atan2l, sinl and cosl gave the other neighbour there.
TEST(Angle, ArrondiCorrect) {
    const struct {
        const char* nom;
        etendu obtenu;
        const char* attendu;
    } cas[] = {
        {"sin 1", sinus(1.0), "0xd.76aa47848677021p-4"},
        {"cos 1", cosinus(1.0), "0x8.a51407da8345c92p-4"},
        {"sqrt 2", racine(2.0), "0xb.504f333f9de6484p-3"},
        {"atan2 1 1", arctan2(1.0, 1.0), "0xc.90fdaa22168c235p-4"},
        {"log 2", logarithme(2.0), "0xb.17217f7d1cf79acp-4"},
        {"log 2^-60", logarithme(constante("0x1p-60")), "-0xa.65af67854b28211p2"},
        {"atan2 pres d'un milieu",
         arctan2(constante("0xf.f15a8e3f8b2bfb5p-4"), constante("-0xa.d0990243d16cp-7")),
         "0xd.3e3c1a2d69426a2p-3"},
        {"sin pres d'un milieu", sinus(constante("-0xb.430d7845145184bp-3")),
         "-0xf.c9ab82ea4ce7741p-4"},
        {"sin pres d'un milieu 2", sinus(constante("0x9.4ac9395e4a4317fp-3")),
         "0xe.adb3b217f64c129p-4"},
        {"cos pres d'un milieu", cosinus(constante("-0x9.429098e748d1f2fp-6")),
         "0xf.d5336592ed7054fp-4"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.obtenu.hexa(), constante(c.attendu).hexa()) << c.nom;
    }
}

} // namespace
