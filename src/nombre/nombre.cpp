#include "nombre.h"

#include <array>
#include <charconv>

QChar separateurdecimal = QChar(u'.');

namespace {

// Code page 1252 from 0x80 to 0x9F; 0 marks the five unassigned codes.
constexpr std::array<char16_t, 32> haut1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

std::optional<unsigned char> code1252(QChar c) noexcept {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return static_cast<unsigned char>(u);
    }
    for (std::size_t i = 0; i < haut1252.size(); ++i) {
        if (haut1252[i] != 0 && haut1252[i] == u) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

QChar separateurpour(QStringView symbole) noexcept {
    if (symbole.size() == 1 && !symbole.front().isNull() && code1252(symbole.front())) {
        return symbole.front();
    }
    return QChar(u'.');
}

void lireseparateur(const QLocale& locale) {
    separateurdecimal = separateurpour(locale.decimalPoint());
}

void lireseparateur() {
    lireseparateur(QLocale::system());
}

QString ecrireentier(std::int32_t n) {
    std::array<char, 16> tampon{};
    const auto fin = std::to_chars(tampon.data(), tampon.data() + tampon.size(), n).ptr;
    return QString::fromLatin1(tampon.data(), fin - tampon.data());
}

void filtretouche(QChar& key) {
    // The allowed set: the ten digits and the separator in force now. Both are code page 1252
    // characters, so comparing code units is comparing codes.
    const char16_t u = key.unicode();
    const bool chiffre = u >= u'0' && u <= u'9';
    if (!chiffre && key != separateurdecimal) {
        key = QChar(u'\0');
    }
}

QString collage(const QString& texte) {
    qsizetype fin = texte.size();
    while (fin > 0 && (texte.at(fin - 1) == u'\n' || texte.at(fin - 1) == u'\r')) {
        --fin;
    }
    return texte.left(fin);
}
