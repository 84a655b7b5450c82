// The fault type: each kind's French message, and the whole text read quoted in that of a
// conversion, whatever it holds.

#include "attendu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Message {
    const char* nom;
    FaultKind kind;
    std::string texte; // the text read, for a conversion
    std::string attendu;
};

class MessageFaute : public testing::TestWithParam<Message> {};

TEST_P(MessageFaute, Francais) {
    const Fault faute(GetParam().kind, GetParam().texte);
    EXPECT_EQ(faute.kind(), GetParam().kind);
    EXPECT_EQ(faute.message(), GetParam().attendu);
    EXPECT_EQ(std::string(faute.what()),
              GetParam().attendu.substr(0, GetParam().attendu.find('\0')));
}

const std::string refus = "' n'est pas une valeur en virgule flottante correcte";
const std::string nul{'6', '\0', '4'}; // a NUL inside, as a drop from another program brings

INSTANTIATE_TEST_SUITE_P(
    Table, MessageFaute,
    testing::Values(
        Message{"operation", FaultKind::InvalidOperation, "",
                "Opération en virgule flottante incorrecte"},
        Message{"operation_ignore_le_texte", FaultKind::InvalidOperation, "1,3",
                "Opération en virgule flottante incorrecte"},
        Message{"division", FaultKind::DivisionByZero, "",
                "Division par zéro en virgule flottante"},
        Message{"debordement", FaultKind::Overflow, "", "Débordement en virgule flottante"},
        Message{"conversion", FaultKind::Conversion, "1.3", "'1.3" + refus},
        Message{"conversion_vide", FaultKind::Conversion, "", "'" + refus},
        Message{"conversion_blancs", FaultKind::Conversion, "  1 000 ", "'  1 000 " + refus},
        Message{"conversion_pourcent_s", FaultKind::Conversion, "%s%s", "'%s%s" + refus},
        Message{"conversion_accents", FaultKind::Conversion, "é°", "'é°" + refus},
        Message{"conversion_nul", FaultKind::Conversion, nul, "'" + nul + refus}),
    nomdeligne{});

} // namespace
