#include "saisie.h"

#include "nombre.h"

#include <algorithm>

namespace {

bool blanc(const QString& champ) {
    return std::all_of(champ.begin(), champ.end(), [](QChar c) { return c == u' '; });
}

bool suite(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of `o`, 0 when there is none (Unicode
// table 3-7: no overlong form, no surrogate, nothing beyond U+10FFFF).
std::size_t sequence(std::string_view o) {
    const auto b = [&](std::size_t i) {
        return static_cast<unsigned char>(o[i]);
    };
    const unsigned char c = b(0);
    if (c < 0x80) {
        return 1;
    }
    std::size_t n = 0;
    unsigned char min = 0x80, max = 0xBF; // the second byte's range
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        min = c == 0xE0 ? 0xA0 : 0x80;
        max = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        min = c == 0xF0 ? 0x90 : 0x80;
        max = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (o.size() < n || b(1) < min || b(1) > max) {
        return 0;
    }
    for (std::size_t i = 2; i < n; ++i) {
        if (!suite(b(i))) {
            return 0;
        }
    }
    return n;
}

} // namespace

QString decode(std::string_view octets, bool& utf8) {
    utf8 = true;
    QString t;
    t.reserve(static_cast<qsizetype>(octets.size()));
    while (!octets.empty()) {
        // The valid stretch at once, then the byte that breaks it.
        std::size_t valide = 0;
        for (std::size_t n = 0;
             valide < octets.size() && (n = sequence(octets.substr(valide))) > 0;) {
            valide += n;
        }
        t += QString::fromUtf8(octets.data(), static_cast<qsizetype>(valide));
        octets.remove_prefix(valide);
        if (!octets.empty()) {
            utf8 = false;
            const auto octet = static_cast<unsigned char>(octets[0]);
            t += QStringLiteral("[octet ") +
                 QString::number(octet, 16).toUpper().rightJustified(2, u'0') + u']';
            octets.remove_prefix(1);
        }
    }
    return t;
}

std::optional<Saisie> rang(std::int64_t numero, std::string_view octets) {
    Saisie s{numero, {}, true, {}};
    const QString ligne = collage(decode(octets, s.utf8));
    if (!s.utf8) {
        s.texte = ligne;
    }
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= ligne.size(); ++i) {
        if (i == ligne.size() || ligne[i] == u'\t' || ligne[i] == u';') {
            s.champs.push_back(ligne.sliced(debut, i - debut));
            debut = i + 1;
        }
    }
    if (std::all_of(s.champs.begin(), s.champs.end(), blanc)) {
        return std::nullopt;
    }
    return s;
}

std::vector<Saisie> decoupe(std::string_view entree) {
    if (entree.substr(0, marqueutf8.size()) == marqueutf8) {
        entree.remove_prefix(marqueutf8.size());
    }
    std::vector<Saisie> saisies;
    std::int64_t numero = 0;
    while (!entree.empty()) {
        const std::size_t fin = std::min(entree.find('\n'), entree.size());
        const std::string_view octets = entree.substr(0, fin);
        entree.remove_prefix(std::min(fin + 1, entree.size()));
        if (auto s = rang(++numero, octets)) {
            saisies.push_back(std::move(*s));
        }
    }
    return saisies;
}
