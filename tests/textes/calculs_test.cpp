// The two frames from their fields' texts, as the window's buttons compute them: the reference
// rows of the double sunset, the warnings, the faults, and which field a fault names when
// several texts are not numbers.

#include "calculs.h"

#include "avertissements.h"
#include "fault.h"
#include "separe.h"
#include "textefaute.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Cas {
    const char* nom;
    Calcul calcul;
    char16_t separateur;
    // In the order of the frame's columns: height, latitude, then the time and the declination
    // (measurement) or the declination and the radius (prediction). UTF-8.
    std::array<const char*, 4> champs;
    // The result label's text, the warning's text, or the error box's text of the fault.
    const char* attendu;
};

void PrintTo(const Cas& cas, std::ostream* os) {
    *os << cas.nom;
}

// What the window shows for the row: the label's text, the warning box's or the error box's.
QString montre(const Cas& cas) {
    const Separateur s(cas.separateur);
    Textes textes;
    for (std::size_t i = 0; i < textes.size(); ++i) {
        textes[i] = QString::fromUtf8(cas.champs[i]);
    }
    try {
        if (const Resultat r = effectue(cas.calcul, lis(cas.calcul, textes))) {
            return texteresultat(cas.calcul, *r);
        }
        return avertissement(cas.calcul);
    } catch (const Fault& f) {
        return textefaute(f.message());
    }
}

class Calculs : public testing::TestWithParam<Cas> {};

TEST_P(Calculs, CommeLeBoutonDuCadre) {
    EXPECT_EQ(montre(GetParam()), QString::fromUtf8(GetParam().attendu));
}

constexpr Calcul M = Calcul::mesure;
constexpr Calcul P = Calcul::prevision;

// clang-format off
const Cas cas[] = {
    // The reference rows.
    {"mesure_45_0",         M, u',', {"1,3", "45", "12,39", "0"},     "6405,1 km"},
    {"mesure_45_20",        M, u',', {"1,3", "45", "14,16", "20"},    "6401,6 km"},
    {"mesure_equateur",     M, u'.', {"1.3", "0", "8.76", "0"},       "6406.7 km"},
    {"mesure_t_10",         M, u',', {"1,3", "45", "10", "20"},       "12835,6 km"},
    {"mesure_h_0",          M, u',', {"0", "45", "12,39", "0"},       " km"},
    {"prevision_45_0",      P, u',', {"1,3", "45", "0", "6400"},      "12,39 s"},
    {"prevision_45_20",     P, u',', {"1,3", "45", "20", "6400"},     "14,16 s"},
    {"prevision_45_m20",    P, u',', {"1,3", "45", "-20", "6400"},    "14,16 s"},
    {"prevision_6371",      P, u'.', {"1.3", "45", "20", "6371"},     "14.19 s"},
    {"prevision_R_0",       P, u',', {"1,3", "45", "0", "0"},         "30547,01 s"},
    // sanscoucher: the frame's warning.
    {"mesure_sans_coucher", M, u',', {"1,3", "70", "12", "23,45"},    "Le Soleil n'est pas visible..."},
    {"prevision_pole",      P, u',', {"1,3", "90", "0", "6400"},      "Le Soleil ne se recouche pas..."},
    {"prevision_70",        P, u',', {"1,3", "70", "23,45", "6400"},  "Le Soleil ne se recouche pas..."},
    // The core's faults.
    {"mesure_t_0",          M, u',', {"1,3", "45", "0", "20"},        "Division par zéro en virgule flottante."},
    {"mesure_0_sur_0",      M, u',', {"0", "45", "0", "20"},          "Opération en virgule flottante incorrecte."},
    {"prevision_0_sur_0",   P, u',', {"0", "45", "0", "0"},           "Opération en virgule flottante incorrecte."},
    {"prevision_r_sup_1",   P, u',', {"-1000", "45", "0", "6400"},    "Opération en virgule flottante incorrecte."},
    // The steps before the prediction's setting test fault even where the Sun does not set.
    {"prevision_0_pole",    P, u',', {"0", "90", "0", "0"},           "Opération en virgule flottante incorrecte."},
    // The reader's faults, the first in the button's order: the declination, the height, the
    // latitude, then the time or the radius.
    {"mesure_quatre_faux",  M, u',', {"a", "b", "c", "d"},            "'d' n'est pas une valeur en virgule flottante correcte."},
    {"mesure_trois_faux",   M, u',', {"a", "b", "c", "0"},            "'a' n'est pas une valeur en virgule flottante correcte."},
    {"mesure_deux_faux",    M, u',', {"1", "b", "c", "0"},            "'b' n'est pas une valeur en virgule flottante correcte."},
    {"mesure_duree_fausse", M, u',', {"1", "2", "c", "0"},            "'c' n'est pas une valeur en virgule flottante correcte."},
    {"prevision_quatre",    P, u',', {"a", "b", "c", "d"},            "'c' n'est pas une valeur en virgule flottante correcte."},
    {"prevision_rayon",     P, u',', {"1", "2", "3", "d"},            "'d' n'est pas une valeur en virgule flottante correcte."},
    {"hauteur_point",       M, u',', {"1.3", "45", "12", "0"},        "'1.3' n'est pas une valeur en virgule flottante correcte."},
    {"hauteur_virgule",     P, u'.', {"1,3", "45", "0", "6400"},      "'1,3' n'est pas une valeur en virgule flottante correcte."},
    {"blancs_cites",        M, u',', {"1,3", " 4 5 ", "12", "0"},     "' 4 5 ' n'est pas une valeur en virgule flottante correcte."},
    {"vide",                M, u',', {"1,3", "45", "", "0"},          "'' n'est pas une valeur en virgule flottante correcte."},
    // Beyond the double range: before the core's faults, and before a later text.
    {"debordement",         M, u',', {"x", "45", "12", "1E400"},      "Débordement en virgule flottante."},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Textes, Calculs, testing::ValuesIn(cas), NomDuCas());

TEST(Avertissements, TextesDesBoites) {
    EXPECT_EQ(QString::fromUtf16(avertissementmesure),
              QStringLiteral("Le Soleil n'est pas visible..."));
    EXPECT_EQ(QString::fromUtf16(avertissementprevision),
              QStringLiteral("Le Soleil ne se recouche pas..."));
    EXPECT_EQ(QString::fromUtf16(titreavertissement), QStringLiteral("Problème"));
}

} // namespace
