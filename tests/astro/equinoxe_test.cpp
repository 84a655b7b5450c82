// The days around the equinoxes on which the right ascension has no value: the declination
// comes first and stands, then calculascension raises InvalidOperation.

#include "ascension.h"
#include "soleil.h"
#include "texte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace std::chrono;

namespace {

// Raises InvalidOperation from calculascension, with the declination computed before it; the
// days of the reference table, with its digits. Which other days fail is SeulementCesJours's.
struct JourSansAscension {
    const char* nom;
    sys_days date;
    double N;
    const char* delta;
    const char* x;
};

class SansAscension : public testing::TestWithParam<JourSansAscension> {};

TEST_P(SansAscension, DeclinaisonPuisFaute) {
    const JourSansAscension& j = GetParam();
    const double N = numerojour(j.date, premierjour);
    EXPECT_EQ(N, j.N);
    Declinaison d{};
    ASSERT_NO_THROW(d = calculdeclinaison(N));
    EXPECT_EQ(commetable(d.delta, j.delta), j.delta);
    EXPECT_EQ(commetable(rapportascension(d.L, d.delta), j.x), j.x);
    EXPECT_EQ(fauteattendue(FaultKind::InvalidOperation, [&] { calculascension(d.L, d.delta); }),
              "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SansAscension,
    testing::Values(
        JourSansAscension{"d2024_03_22", year{2024} / 3 / 22, 45007, "0.74", "1.0000844"},
        JourSansAscension{"d2024_03_23", year{2024} / 3 / 23, 45008, "1.14", "1.0000512"},
        JourSansAscension{"d2024_09_20", year{2024} / 9 / 20, 45189, "0.98", "-1.0000891"},
        JourSansAscension{"d2024_09_21", year{2024} / 9 / 21, 45190, "0.59", "-1.0000331"}),
    nomdeligne{});

// The neighbours of the failing days compute normally.
struct Voisin {
    const char* nom;
    sys_days date;
    std::int32_t heures;
    std::int32_t minutes;
};

class VoisinDEquinoxe : public testing::TestWithParam<Voisin> {};

TEST_P(VoisinDEquinoxe, AUneAscension) {
    const Voisin& v = GetParam();
    const Declinaison d = calculdeclinaison(numerojour(v.date, premierjour));
    Ascension a{};
    ASSERT_NO_THROW(a = calculascension(d.L, d.delta));
    EXPECT_EQ(a.heures, v.heures);
    EXPECT_EQ(a.minutes, v.minutes);
}

INSTANTIATE_TEST_SUITE_P(Table, VoisinDEquinoxe,
                         testing::Values(Voisin{"d2024_03_21", year{2024} / 3 / 21, 23, 56},
                                         Voisin{"d2024_03_24", year{2024} / 3 / 24, 0, 4},
                                         Voisin{"d2024_09_19", year{2024} / 9 / 19, 11, 56},
                                         Voisin{"d2024_09_23", year{2024} / 9 / 23, 12, 9}),
                         nomdeligne{});

std::string jour(sys_days date) {
    const year_month_day ymd{date};
    char texte[16];
    std::snprintf(texte, sizeof texte, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return texte;
}

bool sansascension(sys_days date) {
    const Declinaison d = calculdeclinaison(numerojour(date, premierjour));
    try {
        calculascension(d.L, d.delta);
    } catch (const Fault&) {
        return true;
    }
    return false;
}

// Around each equinox of these years, exactly the listed days fail: their neighbours pass.
TEST(SansAscension, SeulementCesJours) {
    const struct {
        int an;
        std::vector<sys_days> jours;
    } annees[] = {
        {2023, {year{2023} / 3 / 23, year{2023} / 3 / 24, year{2023} / 9 / 21}},
        {2024,
         {year{2024} / 3 / 22, year{2024} / 3 / 23, year{2024} / 9 / 20, year{2024} / 9 / 21}},
        {2025,
         {year{2025} / 3 / 22, year{2025} / 3 / 23, year{2025} / 9 / 20, year{2025} / 9 / 21}},
    };
    for (const auto& a : annees) {
        const year an{a.an};
        for (const auto& [debut, fin] : {std::pair{sys_days{an / 3 / 10}, sys_days{an / 4 / 5}},
                                         std::pair{sys_days{an / 9 / 8}, sys_days{an / 10 / 5}}}) {
            for (sys_days d = debut; d <= fin; d += days{1}) {
                const bool liste = std::find(a.jours.begin(), a.jours.end(), d) != a.jours.end();
                EXPECT_EQ(sansascension(d), liste) << jour(d);
            }
        }
    }
}

// Over 1901-2100: 719 failing days, two at 319 equinoxes and one at the other 81.
TEST(SansAscension, DeuxSiecles) {
    int total = 0;
    int paires = 0;
    int seuls = 0;
    int autres = 0;
    int suite = 0;
    const sys_days fin = sys_days{year{2100} / December / 31};
    for (sys_days d = premierjour; d <= fin + days{1}; d += days{1}) {
        if (d <= fin && sansascension(d)) {
            ++total;
            ++suite;
            continue;
        }
        if (suite == 1) {
            ++seuls;
        } else if (suite == 2) {
            ++paires;
        } else if (suite != 0) {
            ++autres;
        }
        suite = 0;
    }
    EXPECT_EQ(total, 719);
    EXPECT_EQ(paires, 319);
    EXPECT_EQ(seuls, 81);
    EXPECT_EQ(autres, 0) << "runs of three days or more";
}

} // namespace
