// A written text reads back as the rounded number it shows, for many doubles of every
// magnitude, under both separators and by the three patterns.

#include "separe.h"
#include "voisin.h"

#include "fault.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

struct Motif {
    const char* nom;
    const char16_t* motif;
    char16_t sep;
};

void PrintTo(const Motif& m, std::ostream* os) {
    *os << m.nom;
}

class AllerRetour : public testing::TestWithParam<Motif> {};

// What a check of one double found, so that a writer giving only empty texts cannot pass.
enum class Verdict { vide, relu, deborde };

void PrintTo(Verdict v, std::ostream* os) {
    *os << (v == Verdict::vide ? "vide" : v == Verdict::relu ? "relu" : "deborde");
}

Verdict verifie(double x, const Motif& m) {
    const QString t = ecrirenombre(x, m.motif);
    if (t.isEmpty()) {
        return Verdict::vide;
    }
    const auto attendu = montre(t, QChar(m.sep));
    if (!attendu) {
        // Beyond the double range: only the very largest doubles, whose 15 digits round up.
        try {
            lirenombre(t);
            ADD_FAILURE() << t.toStdString() << " was read although beyond the doubles";
        } catch (const Fault& f) {
            EXPECT_EQ(f.kind(), FaultKind::Overflow) << t.toStdString();
        }
        return Verdict::deborde;
    }
    const double lu = lirenombre(t);
    EXPECT_TRUE(voisin(lu, *attendu)) << "x " << x << " written " << t.toStdString() << " read "
                                      << lu << " expected " << *attendu;
    return Verdict::relu;
}

TEST_P(AllerRetour, RelitLeNombreMontre) {
    const Motif& m = GetParam();
    Separateur s(m.sep);
    std::mt19937_64 alea(20240601);
    std::uniform_real_distribution<double> mantisse(1.0, 10.0);
    std::uniform_int_distribution<int> puissance(-4, 24);
    int textes = 0;
    const auto compte = [&](double v) {
        textes += verifie(v, m) != Verdict::vide ? 1 : 0;
    };
    for (int i = 0; i < 40000; ++i) {
        // Decimal magnitudes from 10^-4 to 10^24, both signs.
        const double x = mantisse(alea) * std::pow(10.0, puissance(alea));
        compte(i % 2 == 0 ? x : -x);
        // Values near the rounding halves of the patterns.
        const double demi = std::round(x * 200.0) / 200.0;
        compte(demi);
        compte(std::nextafter(demi, 0.0));
        // Any finite bit pattern.
        const double brut = std::bit_cast<double>(alea());
        if (std::isfinite(brut)) {
            compte(brut);
        }
    }
    EXPECT_GT(textes, 100000);
}

// clang-format off
const Motif motifs[] = {
    {"diese2_virgule", u"##.##", u','},
    {"simple2_virgule", u"#.##", u','},
    {"simple1_virgule", u"#.#", u','},
    {"diese2_point", u"##.##", u'.'},
    {"simple2_point", u"#.##", u'.'},
    {"simple1_point", u"#.#", u'.'},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Motifs, AllerRetour, testing::ValuesIn(motifs), NomDuCas());

// The largest doubles are written with 15 digits rounded up, beyond the double range.
TEST(AllerRetourLimite, LePlusGrandDoubleDeborde) {
    Separateur s(u',');
    EXPECT_EQ(verifie(1.7976931348623157e308, {"limite", u"#.#", u','}), Verdict::deborde);
}

} // namespace
