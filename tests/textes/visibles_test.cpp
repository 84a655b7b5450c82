// How the characters that show nothing are written out, for the error box and halvoran-table.

#include "visibles.h"

#include "separe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Cas {
    const char* nom;
    QString texte;
    const char* vu;
};

void PrintTo(const Cas& cas, std::ostream* os) {
    *os << cas.nom;
}

class Visibles : public testing::TestWithParam<Cas> {};

TEST_P(Visibles, EcritsEnClair) {
    EXPECT_EQ(visible(GetParam().texte), QString::fromUtf8(GetParam().vu));
}

// clang-format off
const Cas cas[] = {
    {"rien_a_changer",  QStringLiteral("'1.3' n'est pas, 6400 °é€"),      "'1.3' n'est pas, 6400 °é€"},
    {"tab_lf_cr",       QStringLiteral("1\t2\n3\r4"),                       "1[tabulation]2[saut de ligne]3[retour chariot]4"},
    {"nul",             QString(QChar(0)) + QStringLiteral("x"),            "[U+0000]x"},
    {"echappement_del", QStringLiteral("\x1b[2J\x7f"),                      "[U+001B][2J[U+007F]"},
    {"c1",              QStringLiteral("a\u0085b\u009f"),                    "a[U+0085]b[U+009F]"},
    {"direction",       QStringLiteral("a\u202eb\u2066c\u200e"),             "a[U+202E]b[U+2066]c[U+200E]"},
    {"sans_largeur",    QStringLiteral("\u200b\u200d\ufeff\u00ad"),          "[U+200B][U+200D][U+FEFF][U+00AD]"},
    {"separateurs",     QStringLiteral("\u2028\u2029"),                      "[U+2028][U+2029]"},
    {"ignorables",      QStringLiteral("\u034f\ufe0f"),                      "[U+034F][U+FE0F]"},
    {"astral_garde",    QStringLiteral("🙂𝄞"),                               "🙂𝄞"},
    {"astral_ignorable",QString::fromUcs4(U"\U000E0041"),                    "[U+E0041]"},
    {"surrogat_seul",   QString(QChar(char16_t(0xD83D))) + QStringLiteral("x"), "[U+D83D]x"},
    {"espace_insecable",QStringLiteral("1\u00a0000"),                        "1\u00a0000"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Textes, Visibles, testing::ValuesIn(cas), NomDuCas());

} // namespace
