// libFuzzer target for the number texts.
//
// Input: one byte whose lowest bit chooses the separator ("," when set, "." otherwise), then a
// text read as Latin-1. The text goes to the reader; its first eight bytes, taken as a double,
// go to the writer, and so does every value that the reader accepts. Two invariants abort on
// violation:
//   (a) a text of at most 40 digits that the reader accepts, and that strtod also reads whole
//       (with "." for the separator), gives strtod's double or one of its two neighbours;
//   (b) a non-empty text written by a pattern reads back, under the same separator, as the
//       double nearest to the number it shows, or one of its two neighbours.

#include "nombre.h"
#include "voisin.h"

#include "fault.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void viole(const char* quoi, const QString& texte, double lu, double attendu) {
    std::fprintf(stderr, "%s: '%s' read %.17g expected %.17g\n", quoi, texte.toUtf8().constData(),
                 lu, attendu);
    std::abort();
}

// Invariant (b) for one double, by the three patterns.
void relit(double x) {
    static constexpr std::array<const char16_t*, 3> motifs = {u"##.##", u"#.##", u"#.#"};
    for (const char16_t* motif : motifs) {
        const QString t = ecrirenombre(x, motif);
        if (t.isEmpty()) {
            continue;
        }
        const auto attendu = montre(t, separateurdecimal);
        if (!attendu) {
            // Beyond the double range, as the 15 rounded digits of the largest doubles are.
            try {
                const double lu = lirenombre(t);
                viole("(b) read beyond the doubles", t, lu, x);
            } catch (const Fault& f) {
                if (f.kind() != FaultKind::Overflow) {
                    viole("(b) not an overflow", t, 0, x);
                }
            }
            continue;
        }
        if (std::isnan(*attendu)) {
            viole("(b) written text is not a decimal number", t, 0, x);
        }
        double lu = 0;
        try {
            lu = lirenombre(t);
        } catch (const Fault&) {
            viole("(b) written text not read", t, 0, *attendu);
        }
        if (!voisin(lu, *attendu)) {
            viole("(b) read back wrong", t, lu, *attendu);
        }
    }
}

// Invariant (a) for a text that the reader accepted as `lu` (or refused with Overflow).
void compare(const QByteArray& texte, bool debordement, double lu) {
    std::string s(texte.constData(), static_cast<std::size_t>(texte.size()));
    if (separateurdecimal != QChar(u'.')) {
        if (s.find('.') != std::string::npos) {
            return;
        }
        std::replace(s.begin(), s.end(), static_cast<char>(separateurdecimal.unicode()), '.');
    }
    if (std::count_if(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }) > 40) {
        return;
    }
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    char* fin = nullptr;
    const double attendu = std::strtod(s.c_str(), &fin);
    if (fin != s.c_str() + s.size()) {
        return;
    }
    const QString t = QString::fromLatin1(texte);
    if (debordement) {
        if (std::fabs(attendu) < DBL_MAX) {
            viole("(a) overflow where strtod reads a double", t, HUGE_VAL, attendu);
        }
        return;
    }
    if (!voisin(lu, attendu)) {
        viole("(a) reader and strtod disagree", t, lu, attendu);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    separateurdecimal = QChar((data[0] & 1) != 0 ? u',' : u'.');
    ++data;
    --size;

    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString texte = QString::fromLatin1(octets);
    try {
        const double lu = lirenombre(texte);
        compare(octets, false, lu);
        relit(lu);
    } catch (const Fault& f) {
        if (f.kind() == FaultKind::Overflow) {
            compare(octets, true, 0);
        } else if (f.kind() != FaultKind::Conversion) {
            viole("reader raised an unexpected kind", texte, 0, 0);
        } else if (f.message() != "'" + texte.toStdString() +
                                      "' n'est pas une valeur en virgule flottante correcte") {
            viole("conversion message without the whole text", texte, 0, 0);
        }
    }

    if (size >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        if (std::isfinite(x)) {
            relit(x);
        }
    }
    return 0;
}
