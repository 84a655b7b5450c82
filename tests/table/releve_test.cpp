// halvoran-table against the core's recorded table (tests/astro/releve): every day of 1901-2100
// and the measurements and predictions whose inputs have an exact text, each row as the recorded
// outcome written through the window's texts, in CSV and in JSON (raw values bit for bit, but
// for the sign of a zero, which Qt's JSON reader drops).

#include "programme.h"

#include "entrees.h"
#include "issue.h"
#include "table.h"

#include "fault.h"
#include "nombre.h"
#include "resultats.h"
#include "separe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

using releve::Genre;

constexpr std::size_t joursreleves = 73049; // 1901-01-01 .. 2100-12-31
constexpr int detailles = 10;               // rows shown in full; the others are counted

const releve::Table& table() {
    static const releve::Table t = [] {
        std::ifstream entree(HALVORAN_RELEVE, std::ios::binary);
        const std::string octets{std::istreambuf_iterator<char>(entree),
                                 std::istreambuf_iterator<char>()};
        return releve::lis(octets);
    }();
    return t;
}

// The error box's texts, written out.
QString message(Genre g) {
    switch (g) {
    case Genre::invalide:
        return QStringLiteral("Opération en virgule flottante incorrecte.");
    case Genre::division:
        return QStringLiteral("Division par zéro en virgule flottante.");
    case Genre::debordement:
        return QStringLiteral("Débordement en virgule flottante.");
    case Genre::valeur:
    case Genre::sanscoucher:
        break;
    }
    return {};
}

QString iso(std::chrono::sys_days d) {
    const std::chrono::year_month_day j{d};
    char t[16];
    std::snprintf(t, sizeof t, "%04d-%02u-%02u", static_cast<int>(j.year()),
                  static_cast<unsigned>(j.month()), static_cast<unsigned>(j.day()));
    return QString::fromLatin1(t);
}

bool memes(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The day's row as the window would show it: date, day number, Label1, Label2 or nothing,
// message or nothing.
QStringList attendu(std::size_t i, const releve::Position& p) {
    static const auto jours = releve::jours();
    return {iso(jours[i]), QString::number(i + 1), textedeclinaison(p.delta),
            p.genre == Genre::valeur ? texteascension({p.alpha, p.heures, p.minutes}) : QString(),
            message(p.genre)};
}

class Releve : public testing::Test {
  protected:
    void SetUp() override { ASSERT_GE(table().jours.size(), joursreleves); }
};

TEST_F(Releve, JoursEnCsv) {
    const Separateur virgule(u',');
    const Sortie s =
        lance({"jours", "1901-01-01", "2100-12-31", "--format", "csv", "--separateur", ","});
    ASSERT_EQ(s.statut, 1) << "719 days have no right ascension";
    EXPECT_TRUE(s.erreurs.isEmpty()) << s.erreurs.toStdString();
    const auto lignes = enregistrements(s.sortie, u';');
    ASSERT_EQ(lignes.size(), joursreleves + 1);
    EXPECT_EQ(lignes[0],
              (QStringList{"date", "jour", "déclinaison", "ascension droite", "message"}));
    long differences = 0, fautes = 0;
    for (std::size_t i = 0; i < joursreleves; ++i) {
        const QStringList voulue = attendu(i, table().jours[i]);
        fautes += table().jours[i].genre != Genre::valeur;
        if (lignes[i + 1] != voulue && ++differences <= detailles) {
            ADD_FAILURE() << "row " << i << "\n  wanted " << voulue.join(u'|').toStdString()
                          << "\n  got    " << lignes[i + 1].join(u'|').toStdString();
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(fautes, 719);
}

TEST_F(Releve, JoursEnJson) {
    const Separateur point(u'.');
    const Sortie s = lance({"jours", "1901-01-01", "2100-12-31", "--format", "json"});
    ASSERT_EQ(s.statut, 1);
    QJsonParseError erreur{};
    const QJsonDocument document = QJsonDocument::fromJson(s.sortie, &erreur);
    ASSERT_EQ(erreur.error, QJsonParseError::NoError) << erreur.errorString().toStdString();
    const QJsonArray rangs = document.array();
    ASSERT_EQ(static_cast<std::size_t>(rangs.size()), joursreleves);
    long differences = 0;
    for (std::size_t i = 0; i < joursreleves; ++i) {
        const releve::Position& p = table().jours[i];
        const QJsonObject o = rangs[static_cast<qsizetype>(i)].toObject();
        const QStringList voulue = attendu(i, p);
        const bool valeur = p.genre == Genre::valeur;
        bool juste = o.value("date").toString() == voulue[0] &&
                     o.value("jour").toInteger() == static_cast<qint64>(i + 1) &&
                     o.value("declinaison").toString() == voulue[2] &&
                     memes(o.value("delta").toDouble(), p.delta) && o.size() == 9;
        if (valeur) {
            juste = juste && o.value("ascension").toString() == voulue[3] &&
                    memes(o.value("alpha").toDouble(), p.alpha) &&
                    o.value("heures").toInteger() == p.heures &&
                    o.value("minutes").toInteger() == p.minutes && o.value("message").isNull();
        } else {
            juste = juste && o.value("ascension").isNull() && o.value("alpha").isNull() &&
                    o.value("heures").isNull() && o.value("minutes").isNull() &&
                    o.value("message").toString() == voulue[4];
        }
        if (!juste && ++differences <= detailles) {
            ADD_FAILURE() << "row " << i << ": " << releve::texte(p) << "\n  got "
                          << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
        }
    }
    EXPECT_EQ(differences, 0);
}

// The recorded dates beyond 1901-2100: before 1901 the count runs backwards, and the picker's
// first and last days.
TEST_F(Releve, JoursHorsDesDeuxSiecles) {
    const Separateur virgule(u',');
    const auto jours = releve::jours();
    ASSERT_GT(jours.size(), joursreleves);
    for (std::size_t i = joursreleves; i < jours.size(); ++i) {
        const releve::Position& p = table().jours[i];
        const Sortie s = lance({"jours", iso(jours[i]), "--format", "csv", "--separateur", ","});
        const auto lignes = enregistrements(s.sortie, u';');
        ASSERT_EQ(lignes.size(), 2U) << iso(jours[i]).toStdString();
        const QStringList& l = lignes[1];
        ASSERT_EQ(l.size(), 5);
        EXPECT_EQ(l[0], iso(jours[i]));
        EXPECT_EQ(l[2], textedeclinaison(p.delta)) << iso(jours[i]).toStdString();
        EXPECT_EQ(l[3], p.genre == Genre::valeur ? texteascension({p.alpha, p.heures, p.minutes})
                                                 : QString());
        EXPECT_EQ(s.statut, p.genre == Genre::valeur ? 0 : 1);
    }
}

// The shortest text of a double, with "." as separator.
std::string court(double v) {
    std::array<char, 32> t{};
    return std::string(t.data(), std::to_chars(t.data(), t.data() + t.size(), v).ptr);
}

// The rows of a section whose four inputs have texts that the reader gives back exactly, fed
// to the program on standard input, tab-separated, CR LF line ends; compared, row by row, with
// the recorded outcome written through the window's texts.
template <class Entree>
void compare(const char* commande, const std::vector<Entree>& entrees,
             const std::vector<releve::Issue>& issues,
             std::array<double, 4> (*colonnes)(const Entree&), QString (*texte)(double),
             const QString& avertissement, const char* symbole) {
    const Separateur point(u'.');
    ASSERT_EQ(entrees.size(), issues.size());
    QByteArray entree;
    std::vector<std::size_t> rangs;
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        const auto v = colonnes(entrees[i]);
        std::array<std::string, 4> t;
        bool exacts = true;
        for (std::size_t k = 0; k < 4; ++k) {
            t[k] = court(v[k]);
            try {
                exacts = exacts && memes(lirenombre(QString::fromStdString(t[k])), v[k]);
            } catch (const Fault&) {
                exacts = false;
            }
        }
        if (!exacts) {
            continue;
        }
        rangs.push_back(i);
        entree +=
            QByteArray::fromStdString(t[0] + '\t' + t[1] + '\t' + t[2] + '\t' + t[3] + "\r\n");
    }
    // Nearly every input has an exact text; fewer would mean the selection lost its rows.
    ASSERT_GE(rangs.size(), entrees.size() * 9 / 10) << commande;
    std::array<long, releve::genres> genres{};
    for (const std::size_t i : rangs) {
        ++genres[static_cast<std::size_t>(issues[i].genre)];
    }
    for (int g = 0; g < releve::genres; ++g) {
        if (!(g == int(Genre::debordement) && std::string(commande) == "duree")) {
            EXPECT_GT(genres[static_cast<std::size_t>(g)], 0)
                << commande << ": no row " << releve::nomgenre(static_cast<Genre>(g));
        }
    }

    const Sortie s = lance({commande, "--format", "csv", "--separateur", "."}, entree);
    EXPECT_EQ(s.statut, 1);
    EXPECT_TRUE(s.erreurs.isEmpty()) << s.erreurs.toStdString();
    const auto lignes = enregistrements(s.sortie, u',');
    ASSERT_EQ(lignes.size(), rangs.size() + 1);
    long differences = 0;
    for (std::size_t r = 0; r < rangs.size(); ++r) {
        const releve::Issue& issue = issues[rangs[r]];
        const QStringList& l = lignes[r + 1];
        const QString resultat = issue.genre == Genre::valeur ? texte(issue.valeur) : QString();
        const QString voulu = issue.genre == Genre::valeur        ? QString()
                              : issue.genre == Genre::sanscoucher ? avertissement
                                                                  : message(issue.genre);
        // Each input text holds no ",", so the record has its seven fields.
        if ((l.size() != 7 || l[0] != QString::number(r + 1) || l[5] != resultat ||
             l[6] != voulu) &&
            ++differences <= detailles) {
            ADD_FAILURE() << commande << " row " << rangs[r] << ": " << releve::texte(issue)
                          << "\n  wanted " << resultat.toStdString() << "|" << voulu.toStdString()
                          << "\n  got    " << l.join(u'|').toStdString();
        }
    }
    EXPECT_EQ(differences, 0) << differences << " of " << rangs.size() << " rows differ";

    // In JSON, the result's raw value bit for bit, null where a warning or a fault stands.
    const Sortie j = lance({commande, "--format", "json", "--separateur", "."}, entree);
    QJsonParseError erreur{};
    const QJsonArray objets = QJsonDocument::fromJson(j.sortie, &erreur).array();
    ASSERT_EQ(erreur.error, QJsonParseError::NoError) << erreur.errorString().toStdString();
    ASSERT_EQ(static_cast<std::size_t>(objets.size()), rangs.size());
    differences = 0;
    for (std::size_t r = 0; r < rangs.size(); ++r) {
        const releve::Issue& issue = issues[rangs[r]];
        const QJsonValue v = objets[static_cast<qsizetype>(r)].toObject().value(symbole);
        // Qt's reader drops the sign of a zero ("-0.0" reads as 0): lecteurs.py checks it with
        // Python's.
        const bool juste = issue.genre == Genre::valeur
                               ? v.isDouble() && (memes(v.toDouble(), issue.valeur) ||
                                                  (issue.valeur == 0 && v.toDouble() == 0))
                               : v.isNull();
        if (!juste && ++differences <= detailles) {
            ADD_FAILURE() << commande << " row " << rangs[r] << ": " << releve::texte(issue)
                          << "\n  got "
                          << QJsonDocument(objets[static_cast<qsizetype>(r)].toObject())
                                 .toJson(QJsonDocument::Compact)
                                 .toStdString();
        }
    }
    EXPECT_EQ(differences, 0) << differences << " of " << rangs.size() << " JSON rows differ";
}

TEST_F(Releve, Mesures) {
    compare<releve::Mesure>(
        "rayon", releve::mesures(), table().mesures,
        [](const releve::Mesure& m) { return std::array<double, 4>{m.h, m.phi, m.t, m.delta}; },
        &texterayon, QStringLiteral("Le Soleil n'est pas visible..."), "R");
}

TEST_F(Releve, Previsions) {
    compare<releve::Prevision>(
        "duree", releve::previsions(), table().previsions,
        [](const releve::Prevision& p) { return std::array<double, 4>{p.h, p.phi, p.delta, p.R}; },
        &texteduree, QStringLiteral("Le Soleil ne se recouche pas..."), "t");
}

} // namespace
