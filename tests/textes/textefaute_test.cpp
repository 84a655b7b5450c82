// The error box's text: the final full stop, added when the last character's code is above that
// of ".".

#include "textefaute.h"

#include "fault.h"
#include "separe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Cas {
    const char* nom;
    std::string message; // UTF-8
    const char* attendu;
};

void PrintTo(const Cas& cas, std::ostream* os) {
    *os << cas.nom;
}

class Pointfinal : public testing::TestWithParam<Cas> {};

TEST_P(Pointfinal, SelonLeDernierCaractere) {
    EXPECT_EQ(textefaute(GetParam().message), QString::fromUtf8(GetParam().attendu));
}

// clang-format off
const Cas cas[] = {
    {"lettre",           "Erreur",              "Erreur."},
    {"lettre_accentuee", "Division par zéro é", "Division par zéro é."},
    {"chiffre",          "valeur 3",            "valeur 3."},
    {"barre",            "a/b/",                "a/b/."},
    {"deux_points",      "voici :",             "voici :."},
    {"question",         "pourquoi ?",          "pourquoi ?."},
    {"hors_ascii",       "fin €",               "fin €."},
    {"point",            "Fin.",                "Fin."},
    {"parenthese",       "(voir)",              "(voir)"},
    {"exclamation",      "Stop !",              "Stop !"},
    {"virgule",          "a,",                  "a,"},
    {"tiret",            "a-",                  "a-"},
    {"apostrophe",       "'1.3'",               "'1.3'"},
    {"blanc",            "fin ",                "fin "},
    {"controle",         "fin\n",               "fin\n"},
    {"vide",             "",                    ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Textes, Pointfinal, testing::ValuesIn(cas), NomDuCas());

// The messages of the four kinds as the error box shows them.
TEST(Pointfinal, DesQuatreGenres) {
    EXPECT_EQ(textefaute(Fault(FaultKind::InvalidOperation).message()),
              QStringLiteral("Opération en virgule flottante incorrecte."));
    EXPECT_EQ(textefaute(Fault(FaultKind::DivisionByZero).message()),
              QStringLiteral("Division par zéro en virgule flottante."));
    EXPECT_EQ(textefaute(Fault(FaultKind::Overflow).message()),
              QStringLiteral("Débordement en virgule flottante."));
    EXPECT_EQ(textefaute(Fault(FaultKind::Conversion, "1.3").message()),
              QStringLiteral("'1.3' n'est pas une valeur en virgule flottante correcte."));
}

} // namespace
