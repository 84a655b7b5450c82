#include "issue.h"

#include "coucher.h"
#include "fault.h"
#include "soleil.h"

#include <bit>
#include <cstdio>
#include <stdexcept>

using namespace std::chrono;

namespace releve {

namespace {

Genre genrefaute(const Fault& faute) {
    switch (faute.kind()) {
    case FaultKind::InvalidOperation:
        return Genre::invalide;
    case FaultKind::DivisionByZero:
        return Genre::division;
    case FaultKind::Overflow:
        return Genre::debordement;
    case FaultKind::Conversion:
        break;
    }
    throw std::logic_error("the core raised a conversion fault");
}

Issue depuis(const Resultat& r) {
    if (!r) {
        return {Genre::sanscoucher, 0};
    }
    return {Genre::valeur, *r};
}

// The outcome of `calcul`: its value, sanscoucher, or the kind of the Fault it raised.
template <class F>
Issue recueille(F&& calcul) {
    try {
        return depuis(calcul());
    } catch (const Fault& faute) {
        return {genrefaute(faute), 0};
    }
}

bool memes(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string nombre(double v) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%a (%.17g)", v, v);
    return tampon;
}

} // namespace

const char* nomgenre(Genre genre) {
    switch (genre) {
    case Genre::valeur:
        return "value";
    case Genre::sanscoucher:
        return "sanscoucher";
    case Genre::invalide:
        return "InvalidOperation";
    case Genre::division:
        return "DivisionByZero";
    case Genre::debordement:
        return "Overflow";
    }
    return "?";
}

bool Issue::operator==(const Issue& autre) const {
    return genre == autre.genre && memes(valeur, autre.valeur);
}

bool Position::operator==(const Position& autre) const {
    return memes(L, autre.L) && memes(delta, autre.delta) && genre == autre.genre &&
           memes(alpha, autre.alpha) && heures == autre.heures && minutes == autre.minutes;
}

Position position(sys_days jour) {
    Position p;
    const Declinaison d = calculdeclinaison(numerojour(jour, premierjour));
    p.L = d.L;
    p.delta = d.delta;
    try {
        const Ascension a = calculascension(d.L, d.delta);
        p.alpha = a.alpha;
        p.heures = a.heures;
        p.minutes = a.minutes;
    } catch (const Fault& faute) {
        p.genre = genrefaute(faute);
    }
    return p;
}

Issue issue(const Mesure& m) {
    return recueille([&] { return calculrayon(m.h, m.phi, m.t, m.delta); });
}

Issue issue(const Prevision& p) {
    return recueille([&] { return calculduree(p.h, p.phi, p.delta, p.R); });
}

std::string texte(const Issue& i) {
    return i.genre == Genre::valeur ? nombre(i.valeur) : nomgenre(i.genre);
}

std::string texte(const Position& p) {
    std::string s = "L " + nombre(p.L) + ", delta " + nombre(p.delta) + ", ";
    if (p.genre != Genre::valeur) {
        return s + nomgenre(p.genre);
    }
    return s + "alpha " + nombre(p.alpha) + " = " + std::to_string(p.heures) + " h " +
           std::to_string(p.minutes) + " min";
}

std::string texte(sys_days jour) {
    const year_month_day ymd{jour};
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return tampon;
}

std::string texte(const Mesure& m) {
    return "h " + nombre(m.h) + ", phi " + nombre(m.phi) + ", t " + nombre(m.t) + ", delta " +
           nombre(m.delta);
}

std::string texte(const Prevision& p) {
    return "h " + nombre(p.h) + ", phi " + nombre(p.phi) + ", delta " + nombre(p.delta) + ", R " +
           nombre(p.R);
}

} // namespace releve
