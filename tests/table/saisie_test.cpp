// The rows of standard input: lines and their ends, the two field separators, and what gives no
// row.

#include "saisie.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Cas {
    const char* nom;
    std::string entree;
    // Each row: its line number, then its fields joined by "|".
    std::vector<std::pair<int, std::string>> rangs;
};

void PrintTo(const Cas& cas, std::ostream* os) {
    *os << cas.nom;
}

class Decoupe : public testing::TestWithParam<Cas> {};

TEST_P(Decoupe, EnRangsEtChamps) {
    const auto saisies = decoupe(GetParam().entree);
    ASSERT_EQ(saisies.size(), GetParam().rangs.size());
    for (std::size_t i = 0; i < saisies.size(); ++i) {
        QStringList champs;
        for (const QString& c : saisies[i].champs) {
            champs << c;
        }
        EXPECT_EQ(saisies[i].ligne, GetParam().rangs[i].first) << i;
        EXPECT_EQ(champs.join(u'|'), QString::fromStdString(GetParam().rangs[i].second)) << i;
    }
}

// clang-format off
const Cas cas[] = {
    {"tableur",            "1,3\t45\t12,39\t0\n1,3\t45\t14,16\t20\n", {{1, "1,3|45|12,39|0"}, {2, "1,3|45|14,16|20"}}},
    {"tableur_crlf",       "1,3\t45\t12,39\t0\r\n2\t3\t4\t5\r\n",     {{1, "1,3|45|12,39|0"}, {2, "2|3|4|5"}}},
    {"points_virgules",    "1.3;45;12.39;0",                          {{1, "1.3|45|12.39|0"}}},
    {"melange",            "1;2\t3;4\n",                              {{1, "1|2|3|4"}}},
    {"blancs_gardes",      " 1 ; 2;3 ;4\n",                           {{1, " 1 | 2|3 |4"}}},
    {"lignes_vides",       "\n\r\n1;2;3;4\n\n",                       {{3, "1|2|3|4"}}},
    {"champs_vides",       ";;;\n\t\t\t\n  ;  ;;\n1;;3;4\n",          {{4, "1||3|4"}}},
    {"trois_champs",       "1;2;3\n",                                 {{1, "1|2|3"}}},
    {"cinq_champs",        "1;2;3;4;\n",                              {{1, "1|2|3|4|"}}},
    {"cr_au_milieu",       "1\r;2;3;4\r\n",                           {{1, "1\r|2|3|4"}}},
    {"plusieurs_cr",       "1;2;3;4\r\r\n",                           {{1, "1|2|3|4"}}},
    {"bom",                "\xEF\xBB\xBF" "1;2;3;4\n",                {{1, "1|2|3|4"}}},
    {"bom_plus_loin",      "1;2;3;4\n\xEF\xBB\xBF" "5;6;7;8\n",       {{1, "1|2|3|4"}, {2, "\xEF\xBB\xBF" "5|6|7|8"}}},
    {"utf8_invalide",      "1;\xFF;3;4\n",                            {{1, "1|[octet FF]|3|4"}}},
    {"nul",                std::string("1;\0;3;4\n", 8),              {{1, std::string("1|\0|3|4", 7)}}},
    {"vide",               "",                                        {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, Decoupe, testing::ValuesIn(cas),
                         [](const testing::TestParamInfo<Cas>& i) {
                             return std::string(i.param.nom);
                         });

// A line's bytes as text: each byte that starts no UTF-8 character is written out, the valid
// characters around it kept.
TEST(Decode, OctetsHorsUtf8) {
    // clang-format off
    const struct { const char* octets; const char* texte; bool utf8; } exemples[] = {
        {"1,3;45",               "1,3;45",                              true},
        {"d\xC3\xA9j\xC3\xA0",   "déjà",                                true},
        {"\xF0\x9F\x99\x82",     "\xF0\x9F\x99\x82",                    true},  // U+1F642
        {"caf\xE9;1",            "caf[octet E9];1",                     false}, // Windows-1252
        {"\x80x",                "[octet 80]x",                         false}, // a lone continuation
        {"\xC0\xAF",             "[octet C0][octet AF]",                false}, // overlong "/"
        {"\xED\xA0\x80",         "[octet ED][octet A0][octet 80]",      false}, // a surrogate
        {"\xF4\x90\x80\x80",     "[octet F4][octet 90][octet 80][octet 80]", false}, // > U+10FFFF
        {"\xE2\x82",             "[octet E2][octet 82]",                false}, // cut short
        {"\xE2\x82" "A\xE2\x82\xAC", "[octet E2][octet 82]A\xE2\x82\xAC",     false}, // then a valid one
        {"\xFF\xFE" "1",         "[octet FF][octet FE]1",               false}, // UTF-16's mark
    };
    // clang-format on
    for (const auto& c : exemples) {
        bool utf8 = false;
        EXPECT_EQ(decode(c.octets, utf8), QString::fromUtf8(c.texte)) << c.octets;
        EXPECT_EQ(utf8, c.utf8) << c.octets;
    }
}

} // namespace
