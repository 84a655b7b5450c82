// Reading a number from a field's text.

#include "nombre.h"

#include "fault.h"
#include "flottant.h"

#include <QByteArray>

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

// The largest power of ten within the extended range (which ends near 1.19e4932).
constexpr int puissancemax = 4932;

// 10^k for 0 <= k <= puissancemax, in extended precision. Exact up to 10^27; beyond, a product
// of at most nine correctly rounded constants, within 9 units in the last place of the 64-bit
// significand (about 5e-19 relative), far inside half a unit of a double.
long double puissance(int k) noexcept {
    static constexpr std::array<long double, 32> bas = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
        1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
        1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
    };
    static constexpr std::array<long double, 8> carres = {
        1e32L, 1e64L, 1e128L, 1e256L, 1e512L, 1e1024L, 1e2048L, 1e4096L,
    };
    long double p = bas[static_cast<std::size_t>(k % 32)];
    int reste = k / 32;
    for (std::size_t i = 0; reste != 0; ++i, reste /= 2) {
        if (reste % 2 != 0) {
            p *= carres[i];
        }
    }
    return p;
}

// M x 10^e in extended precision, M >= 0. Infinity or NaN when the product leaves the extended
// range or has no value (0 x 10^4999).
long double echelle(long double m, std::int64_t e) noexcept {
    if (e >= 0) {
        // One factor, so that a power beyond the range is infinite even for M = 0.
        const long double p = e <= puissancemax ? puissance(static_cast<int>(e)) : HUGE_VALL;
        return m * p;
    }
    // Divide by exact or nearly exact powers rather than multiply by inexact reciprocals. A
    // second step is needed only when M itself is beyond 10^4600 or so; the loop ends once the
    // quotient is zero.
    std::int64_t q = -e;
    while (q > 0 && m != 0) {
        const int k = q < puissancemax ? static_cast<int>(q) : puissancemax;
        m /= puissance(k);
        q -= k;
    }
    return m;
}

[[noreturn]] void pasunnombre(const QString& texte) {
    const QByteArray utf8 = texte.toUtf8();
    throw Fault(FaultKind::Conversion,
                std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

bool estchiffre(char16_t u) noexcept {
    return u >= u'0' && u <= u'9';
}

} // namespace

double lirenombre(const QString& texte) {
    // The conversion's own settings: round to nearest, 64-bit significand, nothing trapping.
    reglageflottant();

    const char16_t* c = reinterpret_cast<const char16_t*>(texte.utf16());
    const char16_t* const fin = c + texte.size();
    const char16_t sep = separateurdecimal.unicode();
    const auto blancs = [&] {
        while (c != fin && *c == u' ') {
            ++c;
        }
    };

    blancs();
    bool negatif = false;
    if (c != fin && (*c == u'+' || *c == u'-')) {
        negatif = *c == u'-';
        ++c;
    }

    // M digit by digit; the fraction digits F lower the power of ten.
    long double m = 0;
    std::int64_t f = 0;
    bool lu = false;
    for (; c != fin && estchiffre(*c); ++c) {
        m = m * 10 + (*c - u'0');
        lu = true;
    }
    if (c != fin && *c == sep) {
        ++c;
        lu = true;
        for (; c != fin && estchiffre(*c); ++c) {
            m = m * 10 + (*c - u'0');
            ++f;
        }
    }
    if (!lu) {
        pasunnombre(texte);
    }

    // Exponent: reading stops at 500; any digit left over makes the text fail below.
    std::int64_t x = 0;
    if (c != fin && (*c == u'E' || *c == u'e')) {
        ++c;
        bool xnegatif = false;
        if (c != fin && (*c == u'+' || *c == u'-')) {
            xnegatif = *c == u'-';
            ++c;
        }
        for (; c != fin && estchiffre(*c) && x < 500; ++c) {
            x = x * 10 + (*c - u'0');
        }
        if (xnegatif) {
            x = -x;
        }
    }

    blancs();
    if (c != fin) {
        pasunnombre(texte);
    }

    long double v = echelle(m, x - f);
    if (!std::isfinite(v)) {
        pasunnombre(texte);
    }
    if (negatif) {
        v = -v;
    }
    // The volatile keeps the rounding to double, and the flags it raises, before the settings
    // are loaded again.
    const volatile double resultat = stocke(v);
    reglageflottant();
    return resultat;
}
