// Prints the program's Sun for every day from 1901-01-01 to 2100-12-31, one line a day:
//   date (YYYY-MM-DD)  declination (degrees)  right ascension (decimal hours, or "-")
// The dash marks the days on which calculascension raises its fault. Values are written with
// 17 significant digits, locale-free, so ecart.py reads back exactly the doubles computed.

#include "fault.h"
#include "flottant.h"
#include "soleil.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

void ajoute(std::string& ligne, double v) {
    char tampon[32];
    auto [fin, erreur] =
        std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::general, 17);
    (void)erreur; // 32 characters always hold 17 significant digits
    ligne.push_back(' ');
    ligne.append(tampon, fin);
}

} // namespace

int main() {
    using namespace std::chrono;
    reglageflottant();
    const sys_days fin = year{2100} / December / 31;
    std::string ligne;
    for (sys_days jour = premierjour; jour <= fin; jour += days{1}) {
        const year_month_day d{jour};
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(d.year()),
                      static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
        ligne.assign(date);
        const Declinaison dec = calculdeclinaison(numerojour(jour, premierjour));
        ajoute(ligne, dec.delta);
        try {
            ajoute(ligne, calculascension(dec.L, dec.delta).alpha);
        } catch (const Fault&) {
            ligne.append(" -");
        }
        ligne.push_back('\n');
        std::fputs(ligne.c_str(), stdout);
    }
    return 0;
}
