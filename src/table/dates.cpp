/*
 * Turns days into ten-character ISO texts and back by plain digit arithmetic, so no locale plays a
 * part. Reading goes from shape to digits to calendar, and any failure gives nothing.
 */
#include "dates.h"

#include <array>

namespace {

// Writes n (0 <= n) on `chiffres` digits, zeros in front.
void ecris(char* debut, int chiffres, unsigned n) {
    // Digits come out last first: 33 on 4 digits writes 3, 3, 0, 0 from the right, giving "0033".
    for (int i = chiffres - 1; i >= 0; --i) {
        debut[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
}

} // namespace

QString texteiso(std::chrono::sys_days jour) {
    const std::chrono::year_month_day date{jour};
    std::array<char, 10> t{};
    ecris(t.data(), 4, static_cast<unsigned>(static_cast<int>(date.year())));
    t[4] = '-';
    ecris(t.data() + 5, 2, static_cast<unsigned>(date.month()));
    t[7] = '-';
    ecris(t.data() + 8, 2, static_cast<unsigned>(date.day()));
    return QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size()));
}

std::optional<std::chrono::sys_days> lisiso(const QString& texte) {
    if (texte.size() != 10 || texte[4] != u'-' || texte[7] != u'-') {
        return std::nullopt;
    }
    std::array<unsigned, 3> parties{};
    const std::array<std::pair<qsizetype, qsizetype>, 3> places = {{{0, 4}, {5, 2}, {8, 2}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        unsigned n = 0;
        for (qsizetype k = places[i].first; k < places[i].first + places[i].second; ++k) {
            // ASCII digits alone pass, so a sign, a blank or another script's digit is refused.
            const char16_t c = texte[k].unicode();
            if (c < u'0' || c > u'9') {
                return std::nullopt;
            }
            n = n * 10 + static_cast<unsigned>(c - u'0');
        }
        parties[i] = n;
    }
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(parties[0])},
                                           std::chrono::month{parties[1]},
                                           std::chrono::day{parties[2]}};
    // The digits of 2023-02-29 are well formed; without ok(), sys_days would quietly roll it over
    // to 1 March.
    if (!date.ok() || date < premieredate || date > dernieredate) {
        return std::nullopt;
    }
    return std::chrono::sys_days{date};
}
