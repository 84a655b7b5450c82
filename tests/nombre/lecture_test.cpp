// The reader, row by row as in the table of examples, under both separators.

#include "separe.h"
#include "voisin.h"

#include "fault.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

enum class Issue { Valeur, PasUnNombre, Debordement };

struct Attendu {
    Issue issue;
    double valeur = 0;
};

constexpr Attendu vaut(double v) {
    return {Issue::Valeur, v};
}
constexpr Attendu pasunnombre{Issue::PasUnNombre};
constexpr Attendu debordement{Issue::Debordement};

struct Cas {
    const char* nom;
    std::string texte; // UTF-8
    Attendu virgule;   // with "," in force
    Attendu point;     // with "." in force
};

void PrintTo(const Cas& cas, std::ostream* os) {
    *os << '"' << cas.texte << '"';
}

void verifie(const std::string& texte, const Attendu& attendu) {
    switch (attendu.issue) {
    case Issue::Valeur: {
        const double lu = lirenombre(q(texte));
        EXPECT_EQ(lu, attendu.valeur);
        EXPECT_EQ(std::signbit(lu), std::signbit(attendu.valeur));
        break;
    }
    case Issue::PasUnNombre:
        try {
            const double lu = lirenombre(q(texte));
            ADD_FAILURE() << "read as " << lu;
        } catch (const Fault& f) {
            EXPECT_EQ(f.kind(), FaultKind::Conversion);
            EXPECT_EQ(f.message(),
                      "'" + texte + "' n'est pas une valeur en virgule flottante correcte");
            // The box isolates exactly the text read, between the quotes.
            ASSERT_TRUE(f.citation());
            EXPECT_EQ(f.message().substr(f.citation()->debut, f.citation()->taille), texte);
            EXPECT_EQ(f.citation()->debut, 1u);
        }
        break;
    case Issue::Debordement:
        try {
            const double lu = lirenombre(q(texte));
            ADD_FAILURE() << "read as " << lu;
        } catch (const Fault& f) {
            EXPECT_EQ(f.kind(), FaultKind::Overflow);
            EXPECT_EQ(f.message(), "Débordement en virgule flottante");
            EXPECT_FALSE(f.citation());
        }
        break;
    }
}

class Lecture : public testing::TestWithParam<Cas> {};

TEST_P(Lecture, SousLesDeuxSeparateurs) {
    const Cas& cas = GetParam();
    {
        SCOPED_TRACE("separator \",\"");
        Separateur s(u',');
        verifie(cas.texte, cas.virgule);
    }
    {
        SCOPED_TRACE("separator \".\"");
        Separateur s(u'.');
        verifie(cas.texte, cas.point);
    }
}

constexpr double denormalmin = std::numeric_limits<double>::denorm_min();

// clang-format off
const Cas exemples[] = {
    {"entier",                 "6400",       vaut(6400),   vaut(6400)},
    {"blancs_autour",          "  6400  ",   vaut(6400),   vaut(6400)},
    {"point",                  "1.3",        pasunnombre,  vaut(1.3)},
    {"virgule",                "1,3",        vaut(1.3),    pasunnombre},
    {"moins_virgule",          "-,5",        vaut(-0.5),   pasunnombre},
    {"moins_point",            "-.5",        pasunnombre,  vaut(-0.5)},
    {"signe_plus",             "+12",        vaut(12),     vaut(12)},
    {"zeros_devant",           "0012",       vaut(12),     vaut(12)},
    {"virgule_seule",          ",",          vaut(0),      pasunnombre},
    {"point_seul",             ".",          pasunnombre,  vaut(0)},
    {"exposant",               "1e3",        vaut(1000),   vaut(1000)},
    {"exposant_signe",         "1E+3",       vaut(1000),   vaut(1000)},
    {"exposant_vide",          "1e",         vaut(1),      vaut(1)},
    {"exposant_signe_vide",    "1E+",        vaut(1),      vaut(1)},
    {"exposant_negatif",       "2,5e-1",     vaut(0.25),   pasunnombre},
    {"blanc_dedans",           "1 000",      pasunnombre,  pasunnombre},
    {"deux_separateurs",       "1,000.5",    pasunnombre,  pasunnombre},
    {"lettres_derriere",       "12abc",      pasunnombre,  pasunnombre},
    {"moins_seul",             "-",          pasunnombre,  pasunnombre},
    {"plus_seul",              "+",          pasunnombre,  pasunnombre},
    {"vide",                   "",           pasunnombre,  pasunnombre},
    {"blancs_seuls",           "   ",        pasunnombre,  pasunnombre},
    {"tabulation_devant",      "\t1",        pasunnombre,  pasunnombre},
    {"hors_des_doubles",       "1E400",      debordement,  debordement},
    {"hors_de_l_etendu",       "1E4999",     pasunnombre,  pasunnombre},
    {"chiffre_non_lu",         "1E5000",     pasunnombre,  pasunnombre},
    // Further edges of the same rules.
    {"separateur_puis_chiffre",",5",         vaut(0.5),    pasunnombre},
    {"chiffre_puis_separateur","7,",         vaut(7),      pasunnombre},
    {"moins_zero",             "-0",         vaut(-0.0),   vaut(-0.0)},
    {"blanc_apres_signe",      "- 5",        pasunnombre,  pasunnombre},
    {"deux_signes",            "+-5",        pasunnombre,  pasunnombre},
    {"exposant_seul",          "e5",         pasunnombre,  pasunnombre},
    {"separateur_exposant",    ",e2",        vaut(0),      pasunnombre},
    {"exposant_deux_signes",   "1e+-3",      pasunnombre,  pasunnombre},
    {"exposant_blanc",         "1e 3",       pasunnombre,  pasunnombre},
    {"tabulation_derriere",    "1\t",        pasunnombre,  pasunnombre},
    {"espace_insecable",       "\xc2\xa0" "1", pasunnombre, pasunnombre},
    {"chiffre_pleine_chasse",  "\xef\xbc\x91", pasunnombre, pasunnombre},
    {"accent_dans_le_texte",   "1\xc3\xa9",  pasunnombre,  pasunnombre},
    {"exposant_499",           "1e-499",     vaut(0),      vaut(0)},
    {"exposant_500_lu_entier", "1e500",      debordement,  debordement},
    {"exposant_negatif_500",   "1e-500",     vaut(0),      vaut(0)},
    {"exposant_negatif_5000",  "1e-5000",    pasunnombre,  pasunnombre},
    {"plus_grand_double",      "1,7976931348623157e308", vaut(DBL_MAX), pasunnombre},
    {"juste_au_dela",          "1,797693134862316e308",  debordement,   pasunnombre},
    {"plus_petit_normal",      "2,2250738585072014e-308", vaut(DBL_MIN), pasunnombre},
    {"plus_petit_denormal",    "4,9406564584124654e-324", vaut(denormalmin), pasunnombre},
    {"sous_les_denormaux",     "1e-330",     vaut(0),      vaut(0)},
    {"zero_fois_hors_etendu",  "0E4999",     pasunnombre,  pasunnombre},
    {"zero_dans_l_etendu",     "0E4932",     vaut(0),      vaut(0)},
    {"petit_par_les_decimales", "0,0000000000000000000000000000001", vaut(1e-31), pasunnombre},
    // Texts where multiplying by an inexact reciprocal of the power would miss the nearest
    // double.
    {"plus_proche_e_moins_7",  "76966384751838727e-7",  vaut(76966384751838727e-7),
                                                        vaut(76966384751838727e-7)},
    {"plus_proche_e_moins_10", "20191059703958350e-10", vaut(20191059703958350e-10),
                                                        vaut(20191059703958350e-10)},
    {"plus_proche_e_moins_26", "6056584345623954e-26",  vaut(6056584345623954e-26),
                                                        vaut(6056584345623954e-26)},
    {"plus_proche_e_moins_27", "41535072529190821e-27", vaut(41535072529190821e-27),
                                                        vaut(41535072529190821e-27)},
    {"vingt_cinq_chiffres",    "1234567890123456789012345", vaut(1234567890123456789012345.0),
                                                    vaut(1234567890123456789012345.0)},
    // Texts where a power of ten built as a product of several rounded powers would miss the
    // nearest double; the one power rounded once finds it.
    {"puissance_arrondie_une_fois_161", "7e-161",   vaut(7e-161),  vaut(7e-161)},
    {"puissance_arrondie_une_fois_145", "69e-145",  vaut(69e-145), vaut(69e-145)},
    {"zero_sur_puissance_hors_etendu",  "0e-4999",  vaut(0),       vaut(0)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Exemples, Lecture, testing::ValuesIn(exemples), NomDuCas());

// Texts of thousands of digits: the value is formed from all of them; an M beyond the extended
// range is not a number, however small the power of ten that follows.
TEST(LectureLongue, MilleZerosPuisUnChiffre) {
    Separateur s(u'.');
    const std::string texte = "0." + std::string(1000, '0') + "1";
    EXPECT_EQ(lirenombre(q(texte)), 0.0);
    const std::string grand = "1" + std::string(300, '0') + "." + std::string(300, '0');
    EXPECT_EQ(lirenombre(q(grand)), 1e300);
    const std::string trop = "1" + std::string(5000, '0') + "e-4990";
    verifie(trop, pasunnombre);
    // A power of ten beyond the extended range still divides an M within it.
    const std::string petit = "1" + std::string(4700, '0') + "e-4950";
    const double lu = lirenombre(q(petit));
    EXPECT_TRUE(voisin(lu, 1e-250)) << lu;
}

// The message carries the whole text, blanks included: written out here, not built from the
// text as verifie builds it.
TEST(LectureMessage, GardeLesBlancs) {
    Separateur s(u',');
    try {
        const double lu = lirenombre(q("  1.3 "));
        ADD_FAILURE() << "read as " << lu;
    } catch (const Fault& f) {
        EXPECT_EQ(f.kind(), FaultKind::Conversion);
        EXPECT_EQ(f.message(), "'  1.3 ' n'est pas une valeur en virgule flottante correcte");
    }
}

} // namespace
