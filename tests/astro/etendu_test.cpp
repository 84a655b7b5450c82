// The checked extended operations and the angle functions: the fault each one raises, and
// that tiny results stay silent.

#include "angle.h"
#include "texte.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <optional>

namespace {

constexpr long double infini = std::numeric_limits<long double>::infinity();

struct Operation {
    const char* nom;
    std::function<void()> calcul;
    FaultKind faute;
};

class OperationEtendue : public testing::TestWithParam<Operation> {};

TEST_P(OperationEtendue, LeveSaFaute) {
    EXPECT_EQ(fauteattendue(GetParam().faute, GetParam().calcul), "");
}

// The operands pass through a volatile so that nothing is known at compile time.
long double opaque(long double v) {
    volatile long double x = v;
    return x;
}

INSTANTIATE_TEST_SUITE_P(
    Table, OperationEtendue,
    testing::Values(
        Operation{"zero_sur_zero", [] { etendu(opaque(0)) / 0.0L; }, FaultKind::InvalidOperation},
        Operation{"un_sur_zero", [] { etendu(opaque(1)) / 0.0L; }, FaultKind::DivisionByZero},
        Operation{"moins_un_sur_moins_zero", [] { etendu(opaque(-1)) / -0.0L; },
                  FaultKind::DivisionByZero},
        Operation{"infini_moins_infini", [] { etendu(opaque(infini)) - infini; },
                  FaultKind::InvalidOperation},
        Operation{"zero_fois_infini", [] { etendu(opaque(0)) * infini; },
                  FaultKind::InvalidOperation},
        Operation{"produit_trop_grand", [] { etendu(opaque(LDBL_MAX)) * 2.0L; },
                  FaultKind::Overflow},
        Operation{"somme_trop_grande", [] { etendu(opaque(LDBL_MAX)) + LDBL_MAX; },
                  FaultKind::Overflow},
        Operation{"quotient_trop_grand", [] { etendu(opaque(LDBL_MAX)) / 0.5L; },
                  FaultKind::Overflow},
        Operation{"racine_de_moins_un", [] { racine(opaque(-1)); }, FaultKind::InvalidOperation},
        Operation{"racine_d_un_infime_negatif", [] { racine(opaque(-LDBL_TRUE_MIN)); },
                  FaultKind::InvalidOperation},
        Operation{"sinus_de_l_infini", [] { sinus(opaque(infini)); }, FaultKind::InvalidOperation},
        Operation{"cosinus_de_l_infini", [] { cosinus(opaque(-infini)); },
                  FaultKind::InvalidOperation},
        Operation{"arcsinus_au_dela_de_un", [] { arcsinus(opaque(1.0000001L)); },
                  FaultKind::InvalidOperation},
        Operation{"arccosinus_en_deca_de_moins_un", [] { arccosinus(opaque(-1.0000001L)); },
                  FaultKind::InvalidOperation},
        Operation{"tronque_2_puissance_63", [] { tronque(opaque(0x1p63L)); },
                  FaultKind::InvalidOperation},
        Operation{"tronque_sous_moins_2_puissance_63",
                  [] { tronque(opaque(-0x1.0000000000000002p63L)); }, FaultKind::InvalidOperation},
        Operation{"tronque_nan",
                  [] { tronque(opaque(std::numeric_limits<long double>::quiet_NaN())); },
                  FaultKind::InvalidOperation},
        Operation{"stocke_au_dela_du_double",
                  [] { stocke(etendu(opaque(0x1.fffffffffffff8p1023L))); }, FaultKind::Overflow},
        Operation{"stocke_negatif_au_dela_du_double", [] { stocke(etendu(opaque(-1e400L))); },
                  FaultKind::Overflow},
        Operation{"stocke_nan",
                  [] { stocke(opaque(std::numeric_limits<long double>::quiet_NaN())); },
                  FaultKind::InvalidOperation}),
    nomdeligne{});

// Values at the edges that must pass without a fault.
TEST(OperationEtendue, BordsSansFaute) {
    EXPECT_EQ(stocke(etendu(opaque(0x1.fffffffffffff7fep1023L))), DBL_MAX) << "rounds down";
    EXPECT_EQ(stocke(etendu(opaque(-static_cast<long double>(DBL_MAX)))), -DBL_MAX);
    EXPECT_EQ(tronque(opaque(-0x1p63L)), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(tronque(opaque(0x1.fffffffffffffffep62L)), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(tronque(opaque(-2.9L)), -2);
    EXPECT_EQ(racine(opaque(-0.0L)).valeur(), 0.0L);
    EXPECT_EQ((etendu(opaque(infini)) + 1.0L).valeur(), infini) << "no overflow from infinity";
}

// Underflow and denormals are silent: results become denormal or zero.
TEST(OperationEtendue, SousDepassementSilencieux) {
    long double produit = 1;
    ASSERT_NO_THROW(produit = (etendu(opaque(1e-4000L)) * 1e-4000L).valeur());
    EXPECT_EQ(produit, 0.0L);
    double petit = 1;
    ASSERT_NO_THROW(petit = stocke(etendu(opaque(1e-320L))));
    EXPECT_EQ(std::fpclassify(petit), FP_SUBNORMAL);
    ASSERT_NO_THROW(petit = stocke(etendu(opaque(1e-330L))));
    EXPECT_EQ(petit, 0.0);
    double denormal = 1;
    ASSERT_NO_THROW(denormal = stocke(etendu(opaque(DBL_TRUE_MIN)) / 2.0L * 3.0L));
    EXPECT_EQ(denormal, 2 * DBL_TRUE_MIN) << "1.5 x the smallest denormal, ties to even";
}

// The angle functions by their definitions.
TEST(Angle, Definitions) {
    EXPECT_EQ(arccosinus(opaque(1)).valeur(), 0.0L);
    EXPECT_EQ(arccosinus(opaque(-1)).valeur(), pi);
    EXPECT_EQ(arcsinus(opaque(1)).valeur(), pi / 2);
    EXPECT_EQ(arcsinus(opaque(-1)).valeur(), -pi / 2);
    EXPECT_EQ(arcsinus(opaque(0)).valeur(), 0.0L);
    EXPECT_EQ(carre(opaque(-3)).valeur(), 9.0L);
    EXPECT_EQ(carre(opaque(-0.5L)).valeur(), 0.25L);
    EXPECT_EQ(radians(opaque(180)).valeur(), 180 * 0.017453292519943295769L);
    EXPECT_EQ(degres(opaque(pi)).valeur(), pi * 57.295779513082320877L);
    // The conversion factors are the extended values nearest their decimals, not doubles.
    EXPECT_NE(static_cast<long double>(static_cast<double>(0.017453292519943295769L)),
              0.017453292519943295769L);
    EXPECT_EQ(2 * pi, deuxpi);
}

} // namespace
