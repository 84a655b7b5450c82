#include "formats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <type_traits>

namespace {

void ajoute(std::string& s, const QString& t) {
    s += t.toStdString();
}

std::string entier(std::int64_t n) {
    std::array<char, 24> tampon{};
    const auto fin = std::to_chars(tampon.data(), tampon.data() + tampon.size(), n).ptr;
    return std::string(tampon.data(), fin);
}

// The shortest text that reads back to the same double ("0.74", "1e-300"), JSON's grammar
// taking every form it gives for a finite value; ".0" after a whole number ("6400.0", "-0.0"),
// which readers would otherwise take for an integer and lose the sign of zero.
std::string brut(double x) {
    std::array<char, 32> tampon{};
    const auto fin = std::to_chars(tampon.data(), tampon.data() + tampon.size(), x).ptr;
    std::string t(tampon.data(), fin);
    if (t.find_first_of(".e") == std::string::npos) {
        t += ".0";
    }
    return t;
}

// A cell as texte and CSV show it: raw doubles are not shown there.
QString cellule(const Valeur& v) {
    if (const auto* t = std::get_if<QString>(&v)) {
        return *t;
    }
    if (const auto* n = std::get_if<std::int64_t>(&v)) {
        return QString::fromStdString(entier(*n));
    }
    return {};
}

// --- texte ---------------------------------------------------------------------------------

QString visible(const QString& t) {
    QString v;
    v.reserve(t.size());
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u < 0x20) {
            v += QChar(char16_t(0x2400 + u));
        } else if (u == 0x7F) {
            v += QChar(char16_t(0x2421));
        } else if (u >= 0x80 && u < 0xA0) {
            v += QChar(QChar::ReplacementCharacter);
        } else {
            v += c;
        }
    }
    return v;
}

// Characters on screen: a surrogate pair is one.
qsizetype largeur(const QString& t) {
    return t.size() - std::count_if(t.begin(), t.end(), [](QChar c) { return c.isLowSurrogate(); });
}

std::string texte(const Tableau& t) {
    std::vector<std::size_t> montrees;
    for (std::size_t c = 0; c < t.colonnes.size(); ++c) {
        const bool pleine = std::any_of(t.lignes.begin(), t.lignes.end(), [&](const Ligne& l) {
            return !cellule(l.valeurs[c]).isEmpty();
        });
        if (!t.colonnes[c].titre.isEmpty() && (pleine || t.lignes.empty())) {
            montrees.push_back(c);
        }
    }
    std::vector<std::vector<QString>> grille;
    grille.reserve(t.lignes.size() + 1);
    grille.emplace_back();
    for (const std::size_t c : montrees) {
        grille.back().push_back(t.colonnes[c].titre);
    }
    for (const Ligne& l : t.lignes) {
        grille.emplace_back();
        for (const std::size_t c : montrees) {
            grille.back().push_back(visible(cellule(l.valeurs[c])));
        }
    }
    std::vector<qsizetype> largeurs(montrees.size(), 0);
    for (const auto& rang : grille) {
        for (std::size_t c = 0; c < rang.size(); ++c) {
            largeurs[c] = std::max(largeurs[c], largeur(rang[c]));
        }
    }
    std::string s;
    for (const auto& rang : grille) {
        QString ligne;
        for (std::size_t c = 0; c < rang.size(); ++c) {
            ligne += rang[c];
            if (c + 1 < rang.size()) {
                ligne += QString(largeurs[c] - largeur(rang[c]) + 2, u' ');
            }
        }
        while (ligne.endsWith(u' ')) {
            ligne.chop(1);
        }
        ajoute(s, ligne);
        s += '\n';
    }
    return s;
}

// --- CSV -----------------------------------------------------------------------------------

void champcsv(std::string& s, const QString& t, QChar separateur) {
    const bool guillemets = std::any_of(t.begin(), t.end(), [&](QChar c) {
        return c == separateur || c == u'"' || c == u'\r' || c == u'\n';
    });
    if (!guillemets) {
        ajoute(s, t);
        return;
    }
    QString q = t;
    q.replace(u'"', QStringLiteral("\"\""));
    s += '"';
    ajoute(s, q);
    s += '"';
}

std::string csv(const Tableau& t, QChar separateur) {
    std::vector<std::size_t> colonnes;
    for (std::size_t c = 0; c < t.colonnes.size(); ++c) {
        if (!t.colonnes[c].titre.isEmpty()) {
            colonnes.push_back(c);
        }
    }
    const std::string sep = QString(separateur).toStdString();
    std::string s;
    s.reserve((t.lignes.size() + 1) * 16 * colonnes.size());
    const auto rang = [&](auto&& champ) {
        for (std::size_t i = 0; i < colonnes.size(); ++i) {
            if (i > 0) {
                s += sep;
            }
            champcsv(s, champ(colonnes[i]), separateur);
        }
        s += "\r\n";
    };
    rang([&](std::size_t c) { return t.colonnes[c].titre; });
    for (const Ligne& l : t.lignes) {
        rang([&](std::size_t c) { return cellule(l.valeurs[c]); });
    }
    return s;
}

// --- JSON ----------------------------------------------------------------------------------

void chaine(std::string& s, const QString& t) {
    static constexpr char16_t hexa[] = u"0123456789abcdef";
    QString e;
    e.reserve(t.size() + 2);
    e += u'"';
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"':
            e += QLatin1String("\\\"");
            break;
        case u'\\':
            e += QLatin1String("\\\\");
            break;
        case u'\n':
            e += QLatin1String("\\n");
            break;
        case u'\r':
            e += QLatin1String("\\r");
            break;
        case u'\t':
            e += QLatin1String("\\t");
            break;
        default:
            // Controls, and the two separators that JavaScript takes for line ends.
            if (u < 0x20 || u == 0x7F || u == 0x2028 || u == 0x2029) {
                e += QLatin1String("\\u");
                for (int decalage = 12; decalage >= 0; decalage -= 4) {
                    e += QChar(hexa[(u >> decalage) & 0xF]);
                }
            } else {
                e += c;
            }
        }
    }
    e += u'"';
    ajoute(s, e);
}

std::string json(const Tableau& t) {
    std::string s = "[";
    bool premiere = true;
    for (const Ligne& l : t.lignes) {
        s += premiere ? "\n{" : ",\n{";
        premiere = false;
        for (std::size_t c = 0; c < t.colonnes.size(); ++c) {
            if (c > 0) {
                s += ',';
            }
            s += '"';
            s += t.colonnes[c].clef;
            s += "\":";
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::monostate>) {
                        s += "null";
                    } else if constexpr (std::is_same_v<T, QString>) {
                        chaine(s, v);
                    } else if constexpr (std::is_same_v<T, double>) {
                        s += brut(v);
                    } else {
                        s += entier(v);
                    }
                },
                l.valeurs[c]);
        }
        s += '}';
    }
    s += premiere ? "]\n" : "\n]\n";
    return s;
}

} // namespace

QChar separateurcsv(QChar decimal) noexcept {
    return decimal == u',' ? QChar(u';') : QChar(u',');
}

std::string ecris(const Tableau& t, Format format, QChar decimal) {
    switch (format) {
    case Format::texte:
        return texte(t);
    case Format::csv:
        return csv(t, separateurcsv(decimal));
    case Format::json:
        return json(t);
    }
    return {};
}
