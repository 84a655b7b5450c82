// A paste loses the line breaks that end it, and nothing else.

#include "separe.h"

#include <gtest/gtest.h>

namespace {

struct Collage {
    const char* nom;
    const char16_t* colle;
    const char16_t* attendu;
};

void PrintTo(const Collage& c, std::ostream* os) {
    *os << c.nom;
}

class Colle : public testing::TestWithParam<Collage> {};

TEST_P(Colle, PerdSaFinDeLigne) {
    EXPECT_EQ(collage(QString::fromUtf16(GetParam().colle)),
              QString::fromUtf16(GetParam().attendu));
}

// clang-format off
const Collage collages[] = {
    {"lf",              u"6400\n",       u"6400"},
    {"crlf",            u"6400\r\n",     u"6400"},
    {"cr",              u"6400\r",       u"6400"},
    {"plusieurs",       u"6400\r\n\n\r", u"6400"},
    {"rien",            u"6400",         u"6400"},
    {"vide",            u"",             u""},
    {"que_des_lignes",  u"\n\r\n",       u""},
    {"ligne_dedans",    u"64\n00\n",     u"64\n00"},
    {"ligne_devant",    u"\n6400",       u"\n6400"},
    {"tabulation",      u"6400\t",       u"6400\t"},
    {"blanc_apres",     u"6400\n ",      u"6400\n "},
    {"blanc_avant",     u" 6400 \n",     u" 6400 "},
    {"separateur_ligne", u"6400\u2028",  u"6400\u2028"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Textes, Colle, testing::ValuesIn(collages), NomDuCas());

} // namespace
