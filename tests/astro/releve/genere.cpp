// Writes the recorded table of the numeric core: for every day of 1901-2100 (and a few dates
// beyond) the mean longitude, the declination and the right ascension or its fault, and for
// each measurement and prediction input its outcome, bit for bit (layout in table.h, inputs in
// entrees.h). The test releve_test.cpp runs every row through the core of the build under test
// and wants the same bits.
//
// To regenerate, from the repository root:
//   cmake --preset default && cmake --build --preset default --target releve_genere
//   build/default/tests/astro/releve/releve_genere tests/astro/releve/releve.bin
//
// Do not regenerate it casually. The table is the record of what the core gave when it was
// made; a change to the core that alters any row must first be explained row by row (which
// side is right, and why), and only then may the table be written again. Regenerating to make
// the test pass hides exactly what the test is there to show. Adding inputs changes the
// fingerprints and needs a new table too: make it with the old core, then change the core.

#include "entrees.h"
#include "flottant.h"
#include "issue.h"
#include "table.h"

#include <array>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

namespace {

template <class Liste>
std::array<long, releve::genres> compte(const Liste& issues) {
    std::array<long, releve::genres> n{};
    for (const auto& i : issues) {
        ++n[static_cast<std::size_t>(i.genre)];
    }
    return n;
}

void montre(const char* quoi, std::size_t lignes, const std::array<long, releve::genres>& n) {
    std::printf("%-13s %7zu rows:", quoi, lignes);
    for (std::size_t g = 0; g < n.size(); ++g) {
        if (n[g] != 0) {
            std::printf("  %s %ld", releve::nomgenre(static_cast<releve::Genre>(g)), n[g]);
        }
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    try {
        reglageflottant();
        releve::Table table;
        const auto jours = releve::jours();
        const auto mesures = releve::mesures();
        const auto previsions = releve::previsions();
        table.empreintejours = releve::empreinte(jours);
        table.empreintemesures = releve::empreinte(mesures);
        table.empreinteprevisions = releve::empreinte(previsions);
        for (const auto& j : jours) {
            table.jours.push_back(releve::position(j));
        }
        for (const auto& m : mesures) {
            table.mesures.push_back(releve::issue(m));
        }
        for (const auto& p : previsions) {
            table.previsions.push_back(releve::issue(p));
        }

        const std::string octets = releve::ecris(table);
        std::ofstream sortie(argv[1], std::ios::binary | std::ios::trunc);
        sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        sortie.close();
        if (!sortie) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
        montre("days", table.jours.size(), compte(table.jours));
        montre("measurements", table.mesures.size(), compte(table.mesures));
        montre("predictions", table.previsions.size(), compte(table.previsions));
        std::printf("%zu bytes written to %s\n", octets.size(), argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
