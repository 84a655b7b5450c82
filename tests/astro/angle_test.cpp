// The angle functions of the core: their definitions, and the fault of an arc sine or arc
// cosine beyond their domain.

#include "angle.h"
#include "texte.h"

#include <gtest/gtest.h>

namespace {

TEST(Angle, HorsDomaine) {
    EXPECT_EQ(fauteattendue(FaultKind::InvalidOperation, [] { arcsinus(constante("1.0000001")); }),
              "");
    EXPECT_EQ(
        fauteattendue(FaultKind::InvalidOperation, [] { arccosinus(constante("-1.0000001")); }),
        "");
}

// The angle functions by their definitions.
TEST(Angle, Definitions) {
    EXPECT_TRUE(arccosinus(1.0) == 0.0);
    EXPECT_TRUE(arccosinus(-1.0) == pi());
    EXPECT_TRUE(arcsinus(1.0) == pi() / 2.0);
    EXPECT_TRUE(arcsinus(-1.0) == -pi() / 2.0);
    EXPECT_TRUE(arcsinus(0.0) == 0.0);
    EXPECT_TRUE(carre(-3.0) == 9.0);
    EXPECT_TRUE(carre(-0.5) == 0.25);
    // Half a turn both ways, with the extended factors (a double factor misses both).
    EXPECT_EQ(radians(180.0).hexa(), pi().hexa());
    EXPECT_EQ(radians(90.0).hexa(), (pi() / 2.0).hexa());
    EXPECT_TRUE(degres(pi()) == 180.0) << degres(pi()).hexa();
    // Constants are the extended values nearest their decimals, not doubles.
    EXPECT_EQ(constante("0.017453292519943295769").hexa(),
              constante("0x8.efa351294e9c8aep-9").hexa());
}

} // namespace
