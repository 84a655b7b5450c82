// The Sun's position for the reference dates, and step by step for 2003-04-29.

#include "ascension.h"
#include "declinaison.h"
#include "soleil.h"
#include "texte.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

// delta to two decimals, alpha to four, as the reference table prints them.
struct Position {
    // Becomes the test's name through nomdeligne, so it must be unique and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char* nom;
    sys_days date;
    // Compared exactly. The rows expect 1 for 1901-01-01 and 2 for the day on either side of it,
    // so the count grows in both directions.
    double N;
    // Kept as text because its decimals set the rounding in commetable: "-23.00" asks for two,
    // which a double would lose.
    const char* delta;
    const char* alpha;
    // Hours and minutes are cut, not rounded: 5.9774 leaves 0.9774 x 60 = 58.6, and the row
    // expects 58.
    std::int32_t heures;
    std::int32_t minutes;
};

// The rows below run as the suite Table/PositionDuSoleil, so the plain tests of the same name form
// a separate suite and need no fixture.
class PositionDuSoleil : public testing::TestWithParam<Position> {};

TEST_P(PositionDuSoleil, CommeLaTable) {
    const Position& p = GetParam();
    const double N = numerojour(p.date, premierjour);
    EXPECT_EQ(N, p.N);
    const Declinaison d = calculdeclinaison(N);
    EXPECT_EQ(commetable(d.delta, p.delta), p.delta);
    // Takes the unrounded L and delta, so an error in the declination can show in alpha too.
    const Ascension a = calculascension(d.L, d.delta);
    EXPECT_EQ(commetable(a.alpha, p.alpha), p.alpha);
    EXPECT_EQ(a.heures, p.heures);
    EXPECT_EQ(a.minutes, p.minutes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PositionDuSoleil,
    testing::Values(
        Position{"d1901_01_01", year{1901} / 1 / 1, 1, "-23.08", "18.7218", 18, 43},
        Position{"d2003_04_29", year{2003} / 4 / 29, 37374, "14.28", "2.2673", 2, 16},
        Position{"equinoxe_2024_03_20", year{2024} / 3 / 20, 45005, "-0.05", "23.8683", 23, 52},
        Position{"solstice_2024_06_21", year{2024} / 6 / 21, 45098, "23.45", "5.9774", 5, 58},
        Position{"equinoxe_2024_09_22", year{2024} / 9 / 22, 45191, "0.21", "12.0892", 12, 5},
        Position{"solstice_2024_12_21", year{2024} / 12 / 21, 45281, "-23.45", "18.0045", 18, 0},
        Position{"avant_1900_12_31", year{1900} / 12 / 31, 2, "-23.00", "18.7929", 18, 47},
        Position{"d1901_01_02", year{1901} / 1 / 2, 2, "-23.00", "18.7929", 18, 47}),
    nomdeligne{});

// 2003-04-29, N = 37374: every step to the digits the reference prints.
TEST(PositionDuSoleil, EtapesDu2003_04_29) {
    const Etapesdeclinaison e = etapesdeclinaison(37374);
    const double x = rapportascension(e.L, e.delta);
    const etendu q = testascension(e.L);
    const Ascension a = ascension(x, q);
    // The table holds doubles, so q is stored as one for printing; the sign check below still
    // reads the extended value.
    const double qdouble = stocke(q);
    const struct {
        const char* nom;
        double got;
        const char* wanted;
    } etapes[] = {
        {"L", e.L, "37116.548759908"},           {"w", e.w, "282.9878406"},
        {"M", e.M, "36833.560919308"},           {"v", e.v, "36835.305598614"},
        {"lambda", e.lambda, "37118.293439214"}, {"p", e.p, "0.246604455"},
        {"delta", e.delta, "14.276671880"},      {"x", x, "0.828951522"},
        {"q", qdouble, "0.546322404"},           {"alpha", a.alpha, "2.267254394"},
    };
    // The angles keep their whole turns: L = 37116.55 is 103 x 360 + 36.55. Steps are listed in
    // order, so the first name to fail is the place to look.
    for (const auto& etape : etapes) {
        EXPECT_EQ(commetable(etape.got, etape.wanted), etape.wanted) << etape.nom;
    }
    EXPECT_TRUE(q > 0.0) << "first branch";
    EXPECT_EQ(a.heures, 2);
    EXPECT_EQ(a.minutes, 16);
    // The public operations return the same steps.
    const Declinaison d = calculdeclinaison(37374);
    // No tolerance: both routes must give identical doubles.
    EXPECT_EQ(d.L, e.L);
    EXPECT_EQ(d.delta, e.delta);
    EXPECT_EQ(calculascension(d.L, d.delta).alpha, a.alpha);
}

// The branch on q: q = 0 takes the second one, and alpha = 24 gives 24 h 0 min.
TEST(PositionDuSoleil, BrancheDeLAscension) {
    const struct {
        const char* nom;
        double x;
        double q;
        double alpha;
        std::int32_t heures;
        std::int32_t minutes;
    } cas[] = {
        {"x1_q_positif", 1, 1, 0, 0, 0},      {"x1_q_nul", 1, 0, 24, 24, 0},
        {"x1_q_negatif", 1, -1, 24, 24, 0},   {"xm1_q_positif", -1, 1, 12, 12, 0},
        {"xm1_q_nul", -1, 0, 12, 12, 0},      {"x0_q_positif", 0, 0.5, 6, 6, 0},
        {"x0_q_negatif", 0, -0.5, 18, 18, 0},
    };
    // At x = 0 the branches give 6 and 18, at x = 1 they give 0 and 24; at x = -1 both give 12, so
    // those rows cannot tell them apart.
    for (const auto& c : cas) {
        const Ascension a = ascension(c.x, c.q);
        EXPECT_EQ(a.alpha, c.alpha) << c.nom;
        EXPECT_EQ(a.heures, c.heures) << c.nom;
        EXPECT_EQ(a.minutes, c.minutes) << c.nom;
    }
}

} // namespace
