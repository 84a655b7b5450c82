#include "formats.h"

#include "visibles.h"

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
    // A 64-bit integer takes at most 20 characters with its sign, so the conversion cannot run out
    // of room.
    std::array<char, 24> tampon{};
    const auto fin = std::to_chars(tampon.data(), tampon.data() + tampon.size(), n).ptr;
    return std::string(tampon.data(), fin);
}

// The shortest text that reads back to the same double ("0.74", "1e-300"), JSON's grammar
// taking every form it gives for a finite value; ".0" after a whole number ("6400.0", "-0.0"),
// which readers would otherwise take for an integer and lose the sign of zero.
std::string brut(double x) {
    // The longest shortest form of a double has 24 characters, such as "-2.2250738585072014e-308".
    std::array<char, 32> tampon{};
    const auto fin = std::to_chars(tampon.data(), tampon.data() + tampon.size(), x).ptr;
    std::string t(tampon.data(), fin);
    // "6400" and "-0" have neither sign of a double and get ".0"; "1e+20" already has its exponent
    // and stays as it is.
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
    // A raw double and an empty cell both end here, as an empty text.
    return {};
}

// --- texte ---------------------------------------------------------------------------------

// Characters on screen: a surrogate pair is one.
qsizetype largeur(const QString& t) {
    return t.size() - std::count_if(t.begin(), t.end(), [](QChar c) { return c.isLowSurrogate(); });
}

// --- CSV -----------------------------------------------------------------------------------

void champcsv(std::string& s, const QString& t, QChar separateur) {
    // The separator is a parameter because it varies: "23,4" stands bare between semicolons but
    // needs quotes between commas.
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

// --- JSON ----------------------------------------------------------------------------------

void chaine(std::string& s, const QString& t) {
    static constexpr char16_t hexa[] = u"0123456789abcdef";
    // The text is built in UTF-16 and converted once at the end. Converting character by character
    // would split surrogate pairs and lose the characters they form.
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

// Values are matched to columns by position, so a row needs a value for each column. Keys are
// written without escaping and must hold no quote, backslash or control character.
void objet(std::string& s, const std::vector<Colonne>& colonnes, const Ligne& l) {
    s += '{';
    for (std::size_t c = 0; c < colonnes.size(); ++c) {
        if (c > 0) {
            s += ',';
        }
        s += '"';
        s += colonnes[c].clef;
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

} // namespace

// The field separator must differ from the decimal mark, or every decimal number would need
// quotes.
QChar separateurcsv(QChar decimal) noexcept {
    return decimal == u',' ? QChar(u';') : QChar(u',');
}

Ecriture::Ecriture(std::vector<Colonne> colonnes, Format format, QChar decimal)
    : colonnes_(std::move(colonnes))
    , format_(format)
    , separateur_(separateurcsv(decimal)) {
    for (std::size_t c = 0; c < colonnes_.size(); ++c) {
        if (!colonnes_[c].titre.isEmpty()) {
            titrees_.push_back(c);
            titres_.push_back(colonnes_[c].titre);
        }
    }
}

std::string Ecriture::debut() {
    std::string s;
    switch (format_) {
    case Format::texte:
        break;
    case Format::csv:
        for (std::size_t i = 0; i < titrees_.size(); ++i) {
            if (i > 0) {
                ajoute(s, QString(separateur_));
            }
            champcsv(s, colonnes_[titrees_[i]].titre, separateur_);
        }
        s += "\r\n";
        break;
    case Format::json:
        s += '[';
        break;
    }
    return s;
}

void Ecriture::tiens(const Ligne& l) {
    std::vector<QString> rang;
    rang.reserve(titrees_.size());
    for (const std::size_t c : titrees_) {
        rang.push_back(visible(cellule(l.valeurs[c])));
    }
    grille_.push_back(std::move(rang));
}

bool Ecriture::tient(const std::vector<QString>& rang) const {
    const auto& d = *disposition_;
    // The last column shown may be as wide as it likes: nothing follows it.
    std::size_t derniere = 0;
    for (std::size_t i = 0; i < d.montree.size(); ++i) {
        derniere = d.montree[i] ? i : derniere;
    }
    for (std::size_t i = 0; i < rang.size(); ++i) {
        if (d.montree[i] ? i != derniere && largeur(rang[i]) > d.largeurs[i] : !rang[i].isEmpty()) {
            return false;
        }
    }
    return true;
}

// The columns with a text in a held row from `premier` on, or shown already, as wide as their
// heading and all those rows; every column for a table without rows.
Ecriture::Disposition Ecriture::etends(std::size_t premier) const {
    Disposition d;
    for (std::size_t i = 0; i < titrees_.size(); ++i) {
        bool montree = premier >= grille_.size() || (disposition_ && disposition_->montree[i]);
        qsizetype l = std::max(largeur(titres_[i]), disposition_ ? disposition_->largeurs[i] : 0);
        for (std::size_t r = premier; r < grille_.size(); ++r) {
            montree = montree || !grille_[r][i].isEmpty();
            l = std::max(l, largeur(grille_[r][i]));
        }
        d.montree.push_back(montree);
        d.largeurs.push_back(l);
    }
    return d;
}

void Ecriture::ecrisrang(std::string& s, const std::vector<QString>& rang) const {
    const auto& d = *disposition_;
    QString ligne;
    for (std::size_t i = 0; i < rang.size(); ++i) {
        if (d.montree[i]) {
            ligne += rang[i];
            ligne += QString(d.largeurs[i] - largeur(rang[i]) + 2, u' ');
        }
    }
    while (ligne.endsWith(u' ')) {
        ligne.chop(1);
    }
    ajoute(s, ligne);
    s += '\n';
}

std::string Ecriture::dispose() {
    std::string s;
    for (std::size_t r = 0; r < grille_.size(); ++r) {
        if (!disposition_ || !tient(grille_[r])) {
            if (disposition_) {
                s += '\n';
            }
            disposition_ = etends(r);
            ecrisrang(s, titres_);
        }
        ecrisrang(s, grille_[r]);
    }
    grille_.clear();
    return s;
}

void Ecriture::ajouteligne(std::string& s, const Ligne& l) {
    switch (format_) {
    case Format::texte:
        tiens(l);
        break;
    case Format::csv:
        for (std::size_t i = 0; i < titrees_.size(); ++i) {
            if (i > 0) {
                ajoute(s, QString(separateur_));
            }
            champcsv(s, cellule(l.valeurs[titrees_[i]]), separateur_);
        }
        s += "\r\n";
        break;
    case Format::json:
        s += lignes_ == 0 ? "\n" : ",\n";
        objet(s, colonnes_, l);
        ++lignes_;
        break;
    }
}

std::string Ecriture::suite(const std::vector<Ligne>& lignes) {
    std::string s;
    if (format_ != Format::texte) {
        s.reserve(lignes.size() * 24 * colonnes_.size());
    }
    for (const Ligne& l : lignes) {
        ajouteligne(s, l);
    }
    return grille_.size() >= fenetre ? dispose() : s;
}

std::string Ecriture::suite(const Ligne& ligne) {
    std::string s;
    ajouteligne(s, ligne);
    return grille_.size() >= fenetre ? dispose() : s;
}

std::string Ecriture::envoie() {
    return format_ == Format::texte ? dispose() : std::string();
}

std::string Ecriture::fin() {
    std::string s;
    switch (format_) {
    case Format::texte:
        s = dispose();
        if (!disposition_) {
            disposition_ = etends(0);
            ecrisrang(s, titres_);
        }
        break;
    case Format::csv:
        break;
    case Format::json:
        s += lignes_ == 0 ? "]\n" : "\n]\n";
        break;
    }
    return s;
}

std::string ecris(const Tableau& t, Format format, QChar decimal) {
    Ecriture e(t.colonnes, format, decimal);
    // In this order: texte's rows must be in before its end.
    std::string s = e.debut();
    s += e.suite(t.lignes);
    s += e.fin();
    return s;
}
