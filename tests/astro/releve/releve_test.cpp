// The core against its recorded table (genere.cpp): every day of 1901-2100 and more than
// 200,000 measurements and predictions must give the recorded outcome, bit for bit.

#include "entrees.h"
#include "flottant.h"
#include "issue.h"
#include "table.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using releve::Genre;

// Fewer rows than this means the table or the inputs were cut, not that all is well.
constexpr std::size_t minimumjours = 73049; // 1901-01-01 .. 2100-12-31
constexpr std::size_t minimumlignes = 100000;
constexpr int detailles = 20; // rows shown in full per section; the others are counted

std::optional<releve::Table> chargee;
std::string erreur;

class Releve : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (chargee || !erreur.empty()) {
            return;
        }
        std::ifstream entree(HALVORAN_RELEVE, std::ios::binary);
        if (!entree) {
            erreur = "cannot open the recorded table " HALVORAN_RELEVE;
            return;
        }
        const std::string octets{std::istreambuf_iterator<char>(entree),
                                 std::istreambuf_iterator<char>()};
        try {
            chargee = releve::lis(octets);
        } catch (const std::runtime_error& e) {
            erreur = std::string(HALVORAN_RELEVE) + ": " + e.what();
        }
    }

    void SetUp() override {
        reglageflottant();
        ASSERT_TRUE(chargee.has_value()) << erreur;
    }

    static const releve::Table& table() { return *chargee; }
};

Genre genre(const releve::Issue& i) {
    return i.genre;
}
Genre genre(const releve::Position& p) {
    return p.genre;
}

// Runs every input through `calcul` and compares with the recorded outcomes; shows the first
// differing rows in full and counts the others by recorded and new kind.
template <class Entree, class Issue, class Calcul>
void compare(const char* section, const std::vector<Entree>& entrees,
             const std::vector<Issue>& voulues, std::uint64_t empreinte, std::size_t minimum,
             Calcul calcul) {
    ASSERT_GE(voulues.size(), minimum) << section;
    ASSERT_EQ(voulues.size(), entrees.size()) << section << ": the table has another row count";
    ASSERT_EQ(releve::empreinte(entrees), empreinte)
        << section << ": the inputs are not those the table was made from";
    std::map<std::pair<Genre, Genre>, long> changes;
    long differences = 0;
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        const Issue obtenue = calcul(entrees[i]);
        if (obtenue == voulues[i]) {
            continue;
        }
        ++differences;
        ++changes[{genre(voulues[i]), genre(obtenue)}];
        if (differences <= detailles) {
            ADD_FAILURE() << section << " row " << i << ": " << releve::texte(entrees[i])
                          << "\n  wanted " << releve::texte(voulues[i]) << "\n  got    "
                          << releve::texte(obtenue);
        }
    }
    std::ostringstream bilan;
    for (const auto& [quoi, n] : changes) {
        bilan << "\n  " << n << " rows recorded " << releve::nomgenre(quoi.first) << ", now "
              << releve::nomgenre(quoi.second);
    }
    EXPECT_EQ(differences, 0) << section << ": " << differences << " of " << entrees.size()
                              << " rows differ" << bilan.str();
}

TEST_F(Releve, Jours) {
    compare("day", releve::jours(), table().jours, table().empreintejours, minimumjours,
            [](std::chrono::sys_days j) { return releve::position(j); });
}

TEST_F(Releve, Mesures) {
    compare("measurement", releve::mesures(), table().mesures, table().empreintemesures,
            minimumlignes, [](const releve::Mesure& m) { return releve::issue(m); });
}

TEST_F(Releve, Previsions) {
    compare("prediction", releve::previsions(), table().previsions, table().empreinteprevisions,
            minimumlignes, [](const releve::Prevision& p) { return releve::issue(p); });
}

// A few outcomes the reference tables state, so that a table recorded from a broken core
// cannot pass: the equinox fault, and every outcome each routine can have (a prediction cannot
// overflow: T is at most 43200 s and k at least the smallest denormal).
TEST_F(Releve, TientLesCasDeReference) {
    const auto jours = releve::jours();
    ASSERT_GE(jours.size(), minimumjours);
    // 2024-03-22 is day 45007: no right ascension.
    EXPECT_EQ(table().jours.at(45006).genre, Genre::invalide) << releve::texte(jours.at(45006));
    std::array<long, releve::genres> mesures{};
    for (const releve::Issue& i : table().mesures) {
        ++mesures[static_cast<std::size_t>(i.genre)];
    }
    std::array<long, releve::genres> previsions{};
    for (const releve::Issue& i : table().previsions) {
        ++previsions[static_cast<std::size_t>(i.genre)];
    }
    for (int g = 0; g < releve::genres; ++g) {
        EXPECT_GT(mesures[static_cast<std::size_t>(g)], 0)
            << "measurement " << releve::nomgenre(static_cast<Genre>(g));
        if (static_cast<Genre>(g) != Genre::debordement) {
            EXPECT_GT(previsions[static_cast<std::size_t>(g)], 0)
                << "prediction " << releve::nomgenre(static_cast<Genre>(g));
        }
    }
    // The first measurement row is h 1.3, phi 45, t 12.39, delta 0: R = 6405.1 km.
    ASSERT_EQ(table().mesures.at(0).genre, Genre::valeur);
    EXPECT_NEAR(table().mesures.at(0).valeur, 6405.1, 0.05);
}

} // namespace
