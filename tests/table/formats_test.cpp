// texte's window: the rows written as they are handed on, their columns laid out from the first
// rows written and widened, after an empty line and the headings again, for a later row that
// does not fit them.

#include "formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three titled columns and one for JSON alone.
const std::vector<Colonne> colonnes = {{QStringLiteral("a"), "a"},
                                       {QStringLiteral("bb"), "b"},
                                       {QString(), "brut"},
                                       {QStringLiteral("c"), "c"}};

Ligne ligne(const char* a, const char* b, const char* c) {
    Ligne l;
    for (const char* t : {a, b, "", c}) {
        l.valeurs.push_back(*t ? Valeur(QString::fromUtf8(t)) : Valeur());
    }
    return l;
}

TEST(Texte, ToutDUnCoup) {
    Ecriture e(colonnes, Format::texte, u',');
    std::string s = e.debut();
    s += e.suite({ligne("1", "x", ""), ligne("22", "", "")});
    EXPECT_EQ(s, ""); // held until the end
    s += e.fin();
    // c is empty in every row: left out.
    EXPECT_EQ(s, "a   bb\n1   x\n22\n");
}

TEST(Texte, SansLignes) {
    Ecriture e(colonnes, Format::texte, u',');
    EXPECT_EQ(e.debut() + e.fin(), "a  bb  c\n");
}

TEST(Texte, LignesEcritesAuFurEtAMesure) {
    Ecriture e(colonnes, Format::texte, u',');
    std::string s = e.debut();
    s += e.suite(ligne("1", "x", ""));
    s += e.envoie();
    EXPECT_EQ(s, "a  bb\n1  x\n");
    // Fits: no heading again.
    s += e.suite(ligne("2", "yy", ""));
    s += e.envoie();
    EXPECT_EQ(s, "a  bb\n1  x\n2  yy\n");
    // The last column shown may be wider: nothing follows it.
    s += e.suite(ligne("3", "zzzzz", ""));
    EXPECT_EQ(e.envoie(), "3  zzzzz\n");
    // A wider cell before the last column, then a text in a column left out: each starts a
    // block, its columns as wide as before or wider.
    const auto puis = [&](const Ligne& l) {
        std::string t = e.suite(l);
        return t + e.envoie();
    };
    EXPECT_EQ(puis(ligne("444", "w", "")), "\na    bb\n444  w\n");
    EXPECT_EQ(puis(ligne("5", "v", "message")), "\na    bb  c\n5    v   message\n");
    EXPECT_EQ(e.suite(ligne("6", "u", "")), "");
    EXPECT_EQ(e.fin(), "6    u\n");
}

TEST(Texte, FenetrePleine) {
    Ecriture e(colonnes, Format::texte, u',');
    for (std::size_t i = 1; i < fenetre; ++i) {
        ASSERT_EQ(e.suite(ligne("1", "x", "")), "");
    }
    const std::string s = e.suite(ligne("1", "x", ""));
    EXPECT_EQ(s.size(), std::string("a  bb\n").size() + fenetre * std::string("1  x\n").size());
    EXPECT_EQ(e.fin(), "");
}

// CSV and JSON give each row at once; envoie() has nothing more.
TEST(Texte, CsvEtJsonSansFenetre) {
    Ecriture csv(colonnes, Format::csv, u'.');
    EXPECT_EQ(csv.debut(), "a,bb,c\r\n");
    EXPECT_EQ(csv.suite(ligne("1", "x", "")), "1,x,\r\n");
    EXPECT_EQ(csv.envoie(), "");
    Ecriture json(colonnes, Format::json, u'.');
    EXPECT_EQ(json.debut(), "[");
    EXPECT_EQ(json.suite(ligne("1", "", "")),
              "\n{\"a\":\"1\",\"b\":null,\"brut\":null,\"c\":null}");
    EXPECT_EQ(json.envoie(), "");
}

} // namespace
