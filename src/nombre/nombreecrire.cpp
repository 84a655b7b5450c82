// Writing a number by a pattern.

#include "nombre.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The first 18 significant digits of |x| (x finite, non-zero), correctly rounded, and the
// number of digits E before the decimal point (23.444: 2; 0.5: 0; 0.05: -1). to_chars is exact
// and ignores the C library's locale.
struct Chiffres {
    std::string chiffres;
    int e = 0;
};

Chiffres dixhuit(double x) {
    std::array<char, 40> tampon{};
    const auto fin = std::to_chars(tampon.data(), tampon.data() + tampon.size(), std::fabs(x),
                                   std::chars_format::scientific, 17)
                         .ptr;
    // "d.ddddddddddddddddde+XX"
    Chiffres r;
    r.chiffres.assign(1, tampon[0]);
    r.chiffres.append(tampon.data() + 2, 17);
    const char* exposant = tampon.data() + 20;
    if (*exposant == '+') {
        ++exposant;
    }
    int e10 = 0;
    std::from_chars(exposant, fin, e10);
    r.e = e10 + 1;
    return r;
}

// Keeps the first n digits, adding one to the last when the first one dropped is 5 or more.
// Returns true when the carry made the string one digit longer (99.995 -> 100.00), in which
// case E grows by one; with n = 0 that string is "1".
bool garde(std::string& s, std::size_t n) {
    if (n >= s.size()) {
        return false;
    }
    const bool monte = s[n] >= '5';
    s.resize(n);
    if (!monte) {
        return false;
    }
    for (std::size_t i = n; i-- > 0;) {
        if (s[i] != '9') {
            ++s[i];
            return false;
        }
        s[i] = '0';
    }
    s.insert(0, 1, '1');
    return true;
}

void sanszeros(std::string& s, std::size_t garder) {
    while (s.size() > garder && s.back() == '0') {
        s.pop_back();
    }
}

// 15 significant digits: 1,5E18.
QString generale(bool negatif, Chiffres c) {
    if (garde(c.chiffres, 15)) {
        ++c.e;
    }
    sanszeros(c.chiffres, 1);
    QString t;
    if (negatif) {
        t += u'-';
    }
    t += QLatin1Char(c.chiffres[0]);
    if (c.chiffres.size() > 1) {
        t += separateurdecimal;
        t += QString::fromLatin1(c.chiffres.data() + 1,
                                 static_cast<qsizetype>(c.chiffres.size() - 1));
    }
    t += u'E';
    t += QString::number(c.e - 1);
    return t;
}

// The number of "#" after the "." of the pattern.
int decimales(QStringView motif) {
    const auto point = motif.indexOf(u'.');
    if (point < 0) {
        return 0;
    }
    return static_cast<int>(motif.sliced(point + 1).count(u'#'));
}

} // namespace

QString ecrirenombre(double x, QStringView motif) {
    if (!std::isfinite(x) || x == 0) {
        return {};
    }
    const bool negatif = x < 0;
    Chiffres c = dixhuit(x);
    if (std::fabs(x) >= 1e18) {
        return generale(negatif, std::move(c));
    }

    const int d = decimales(motif);
    if (c.e + d < 0) {
        return {};
    }
    if (garde(c.chiffres, static_cast<std::size_t>(c.e + d))) {
        ++c.e;
    }

    // Integer digits (zeros when E exceeds the digits kept), then the fraction.
    std::string entier;
    std::string fraction;
    if (c.e > 0) {
        const auto e = static_cast<std::size_t>(c.e);
        entier = c.chiffres.substr(0, e);
        entier.append(e - entier.size(), '0');
        fraction = c.chiffres.size() > e ? c.chiffres.substr(e) : std::string();
    } else {
        fraction.assign(static_cast<std::size_t>(-c.e), '0');
        fraction += c.chiffres;
    }
    sanszeros(fraction, 0);
    if (entier.find_first_not_of('0') == std::string::npos &&
        fraction.find_first_not_of('0') == std::string::npos) {
        return {};
    }

    QString t;
    if (negatif) {
        t += u'-';
    }
    t += QString::fromLatin1(entier.data(), static_cast<qsizetype>(entier.size()));
    if (!fraction.empty()) {
        t += separateurdecimal;
        t += QString::fromLatin1(fraction.data(), static_cast<qsizetype>(fraction.size()));
    }
    return t;
}
