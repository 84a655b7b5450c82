// Reading a number from a field's text.

#include "nombre.h"

#include "etendu.h"
#include "fault.h"
#include "flottant.h"

#include <QByteArray>

#include <cstdint>
#include <string_view>

namespace {

[[noreturn]] void pasunnombre(const QString& texte) {
    const QByteArray utf8 = texte.toUtf8();
    throw Fault(FaultKind::Conversion,
                std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

bool estchiffre(char16_t u) noexcept {
    return u >= u'0' && u <= u'9';
}

// Puts the program's floating-point settings back however the reader leaves, value or fault.
struct Remetreglages {
    Remetreglages() = default;
    Remetreglages(const Remetreglages&) = delete;
    Remetreglages& operator=(const Remetreglages&) = delete;
    ~Remetreglages() { reglageflottant(); }
};

} // namespace

double lirenombre(const QString& texte) {
    const Remetreglages remet;
    const plageetendue plage;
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

    // M digit by digit, in the extended arithmetic without faults (an M beyond the range becomes
    // infinite); the fraction digits F lower the power of ten.
    using brut = etendu::brut;
    etendu m = 0.0;
    std::int64_t f = 0;
    bool lu = false;
    for (; c != fin && estchiffre(*c); ++c) {
        m = brut::somme(brut::produit(m, 10.0), *c - u'0');
        lu = true;
    }
    if (c != fin && *c == sep) {
        ++c;
        lu = true;
        for (; c != fin && estchiffre(*c); ++c) {
            m = brut::somme(brut::produit(m, 10.0), *c - u'0');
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

    // One product by, or one quotient by, the power of ten rounded to 64 bits.
    etendu v = brut::dixpuissance(m, x - f);
    if (!v.estfini()) {
        pasunnombre(texte);
    }
    if (negatif) {
        v = -v;
    }
    return stocke(v);
}
