#include "entrees.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <initializer_list>

using namespace std::chrono;

namespace releve {

namespace {

// xoshiro256** seeded through splitmix64: integer operations only, so the same stream on
// every platform and compiler (unlike the standard distributions, whose output is left to the
// implementation).
class Hasard {
  public:
    explicit Hasard(std::uint64_t graine) {
        for (auto& mot : s_) {
            graine += 0x9e3779b97f4a7c15U;
            std::uint64_t z = graine;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9U;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebU;
            mot = z ^ (z >> 31);
        }
    }

    std::uint64_t suivant() {
        const std::uint64_t resultat = std::rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = std::rotl(s_[3], 45);
        return resultat;
    }

    // An integer in lo..hi, both included (the slight modulo bias does not matter here).
    std::int64_t entier(std::int64_t lo, std::int64_t hi) {
        const auto largeur = static_cast<std::uint64_t>(hi - lo) + 1;
        return lo + static_cast<std::int64_t>(suivant() % largeur);
    }

    bool pile() { return (suivant() >> 63) != 0; }

    // lo..hi from a 53-bit integer: one exact conversion, then one product and one sum, each
    // rounded by IEEE rules.
    double uniforme(double lo, double hi) {
        const double u = static_cast<double>(suivant() >> 11) * 0x1p-53;
        return lo + (hi - lo) * u;
    }

    // A number with two decimals, lo / 100 .. hi / 100, as the window writes them: the double
    // nearest to the decimal, by one IEEE division.
    double centiemes(std::int64_t lo, std::int64_t hi) {
        return static_cast<double>(entier(lo, hi)) / 100.0;
    }

    // Any finite double, from a random bit pattern: every exponent equally likely, denormals,
    // zeros and both signs included.
    double quelconque() {
        for (;;) {
            const double v = std::bit_cast<double>(suivant());
            if (std::isfinite(v)) {
                return v;
            }
        }
    }

  private:
    std::array<std::uint64_t, 4> s_{};
};

constexpr std::uint64_t graine = 0x48616c766f72616eU; // "Halvoran"

// x moved by n units in the last place, away from zero for n > 0 (x finite, the result kept
// finite and of the same sign).
double decale(double x, std::int64_t n) {
    const auto bits = static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(std::fabs(x)));
    std::int64_t moved = bits + n;
    if (moved < 0) {
        moved = 0;
    }
    const auto maximum = static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(DBL_MAX));
    if (moved > maximum) {
        moved = maximum;
    }
    return std::copysign(std::bit_cast<double>(static_cast<std::uint64_t>(moved)), x);
}

// Values at the ends of the double range and around the places where the formulas change
// behaviour, for heights, times, radii and angles alike.
constexpr double extremes[] = {
    0.0,   -0.0,  DBL_TRUE_MIN, -DBL_TRUE_MIN, 1e-318, DBL_MIN / 2, DBL_MIN, 1e-300,   1e-10,
    1e-3,  1.0,   -1.0,         1.3,           -1.3,   90.0,        1e10,    1e100,    1e295,
    2e295, 1e296, 1e300,        1e307,         9e307,  DBL_MAX,     -1e300,  -DBL_MAX,
};

// Ordinary sizes: heights 0..100 m, latitudes -90..90, declinations -23.45..23.45, times
// 0..60 s, radii 1000..10000 km; each field either full-precision or with two decimals, the
// declination mostly with two, as the window copies it.
double hauteur(Hasard& g) {
    return g.pile() ? g.uniforme(0, 100) : g.centiemes(0, 10000);
}
double latitude(Hasard& g) {
    return g.pile() ? g.uniforme(-90, 90) : g.centiemes(-9000, 9000);
}
double declinaison(Hasard& g) {
    return g.entier(0, 3) == 0 ? g.uniforme(-23.45, 23.45) : g.centiemes(-2345, 2345);
}
double duree(Hasard& g) {
    return g.pile() ? g.uniforme(0, 60) : g.centiemes(0, 6000);
}
double rayon(Hasard& g) {
    return g.pile() ? g.uniforme(1000, 10000) : g.centiemes(100000, 1000000);
}
double angle(Hasard& g) {
    return g.uniforme(-720, 720);
}

// A latitude at which k is near 0 for this declination: +-(90 - |delta|), moved by up to a
// million units in the last place.
double lisiere(Hasard& g, double delta) {
    const double phi = decale(90.0 - std::fabs(delta), g.entier(-1000000, 1000000));
    return g.pile() ? phi : -phi;
}

// Points where today's outcome changes kind, found once and scanned here unit by unit: the
// last time that divides by zero (h 1.3, phi 0, delta 0), the first height whose radius
// overflows (t 0.000146, phi 0, delta 0), the latitude where the Sun stops setting
// (delta 23.45).
constexpr double bordzero = 0x1.2fee5185a6756p-13;
constexpr double bordhauteur = 0x1.f4p+980;
constexpr double bordlatitude = 0x1.0a3333326e91ep+6;
constexpr std::int64_t pas = 200;

void ajoute(std::uint64_t& h, std::uint64_t mot) {
    for (int octet = 0; octet < 8; ++octet) {
        h ^= (mot >> (8 * octet)) & 0xffU;
        h *= 0x100000001b3U;
    }
}
void ajoute(std::uint64_t& h, double v) {
    ajoute(h, std::bit_cast<std::uint64_t>(v));
}
constexpr std::uint64_t base = 0xcbf29ce484222325U;

} // namespace

std::vector<sys_days> jours() {
    std::vector<sys_days> liste;
    const sys_days fin{year{2100} / December / 31};
    for (sys_days d{year{1901} / January / 1}; d <= fin; d += days{1}) {
        liste.push_back(d);
    }
    for (const year_month_day d :
         {year{1900} / December / 31, year{1900} / March / 1, year{1900} / February / 28,
          year{1800} / January / 1, year{1601} / January / 1, year{100} / January / 1,
          year{9999} / December / 31}) {
        liste.push_back(sys_days{d});
    }
    return liste;
}

std::vector<Mesure> mesures() {
    // The reference table, the precision case and the rows the other core tests use.
    std::vector<Mesure> liste = {
        {1.3, 45, 12.39, 0},
        {1.3, 45, 14.16, 20},
        {1.3, 0, 8.76, 0},
        {1.3, 45, 10, 20},
        {0, 45, 12.39, 0},
        {1.3, 45, 40000, 0},
        {1.3, 45, 12.394971205, 0},
        {1.3, 45, 0, 20},
        {0, 45, 0, 20},
        {1.3, 0, 0.000144, 0},
        {1.3, 0, 0.000146, 0},
        {1e295, 0, 0.000146, 0},
        {1e296, 0, 0.000146, 0},
        {1e-318, 45, 12.39, 0},
        {1.3, 70, 12, 23.45},
        {1.3, 70, 0, 23.45},
        {1.3, -90, 12, 0},
        {1.3, 135, 12.39, 0},
        {1e308, 45, 12.39, 0},
        {8.7163300632320162, 48.564411337179386, 3.2344570557579053, -13.253026998059694},
    };
    // Extreme heights and times, at latitudes and declinations that set, do not set, or go
    // beyond 90 degrees; then extreme angles.
    const Mesure lieux[] = {{0, 45, 0, 0}, {0, 0, 0, 0}, {0, 70, 0, 23.45}, {0, 135, 0, -20}};
    for (const Mesure& lieu : lieux) {
        for (double h : extremes) {
            for (double t : extremes) {
                liste.push_back({h, lieu.phi, t, lieu.delta});
            }
            for (double t : {12.39, 0.000144, 0.000146, 40000.0}) {
                liste.push_back({h, lieu.phi, t, lieu.delta});
            }
        }
    }
    for (double phi : extremes) {
        for (double delta : extremes) {
            liste.push_back({1.3, phi, 12.39, delta});
        }
    }
    for (std::int64_t n = -pas; n <= pas; ++n) {
        for (double h : {1.3, 0.0, -1.3}) {
            liste.push_back({h, 0, decale(bordzero, n), 0});
        }
        liste.push_back({decale(bordhauteur, n), 0, 0.000146, 0});
        liste.push_back({1.3, decale(bordlatitude, n), 12, 23.45});
    }

    Hasard g(graine);
    for (int i = 0; i < 60000; ++i) {
        const double h = hauteur(g);
        const double phi = latitude(g);
        const double t = duree(g);
        liste.push_back({h, phi, t, declinaison(g)});
    }
    for (int i = 0; i < 8000; ++i) { // angles beyond +-90 degrees
        const double h = hauteur(g);
        const double phi = angle(g);
        const double t = duree(g);
        liste.push_back({h, phi, t, angle(g)});
    }
    for (int i = 0; i < 8000; ++i) { // c near 1: division by zero or a huge radius
        const double h = hauteur(g);
        const double phi = g.uniforme(-60, 60);
        const double t = g.uniforme(0.0001, 0.0003);
        liste.push_back({h, phi, t, declinaison(g)});
    }
    for (int i = 0; i < 4000; ++i) { // radii near the double range
        const double h = g.uniforme(1.9e295, 2.1e295);
        const double phi = g.uniforme(-1, 1);
        const double t = g.uniforme(0.000144, 0.000148);
        liste.push_back({h, phi, t, g.uniforme(-1, 1)});
    }
    for (int i = 0; i < 8000; ++i) { // k near 0
        const double h = hauteur(g);
        const double delta = declinaison(g);
        const double t = duree(g);
        liste.push_back({h, lisiere(g, delta), t, delta});
    }
    for (int i = 0; i < 12000; ++i) { // any finite value in some of the fields
        const double h = g.pile() ? g.quelconque() : hauteur(g);
        const double phi = g.pile() ? g.quelconque() : latitude(g);
        const double t = g.pile() ? g.quelconque() : duree(g);
        liste.push_back({h, phi, t, g.pile() ? g.quelconque() : declinaison(g)});
    }
    return liste;
}

std::vector<Prevision> previsions() {
    std::vector<Prevision> liste = {
        {1.3, 45, 0, 6400},   {1.3, 45, 20, 6400},     {1.3, 45, -20, 6400}, {1.3, 0, 0, 6400},
        {1.3, 45, 20, 6371},  {0, 45, 0, 6400},        {1.3, 45, 0, 0},      {0, 45, 0, 0},
        {-1000, 45, 0, 6400}, {-625, 45, 0, 0.625},    {0, 90, 0, 0},        {1.3, 70, 23.45, 6400},
        {1.3, 90, 0, 6400},   {1.3, 70, -23.45, 6400}, {1.3, 135, 0, 6400},
    };
    const Prevision lieux[] = {{0, 45, 0, 0}, {0, 0, 0, 0}, {0, 70, 23.45, 0}, {0, 135, -20, 0}};
    for (const Prevision& lieu : lieux) {
        for (double h : extremes) {
            for (double R : extremes) {
                liste.push_back({h, lieu.phi, lieu.delta, R});
            }
            for (double R : {6400.0, 6371.0, 0.625, -6400.0}) {
                liste.push_back({h, lieu.phi, lieu.delta, R});
            }
        }
    }
    for (double phi : extremes) {
        for (double delta : extremes) {
            liste.push_back({1.3, phi, delta, 6400});
        }
    }
    // r = 1 and r = -1 (h * 0.001 = -2 R) unit by unit; the Sun stops setting at
    // phi 90 - 23.45 and at phi 90 for delta 0.
    for (std::int64_t n = -pas; n <= pas; ++n) {
        liste.push_back({decale(1.3e-12, n), 45, 0, 6400});
        liste.push_back({-decale(1.3e-12, n), 45, 0, 6400});
        liste.push_back({decale(-12800000.0, n), 45, 0, 6400});
        liste.push_back({1.3, decale(bordlatitude, n), 23.45, 6400});
        liste.push_back({1.3, decale(90.0, n), 0, 6400});
    }
    // h * 0.001 + R near 0: a division by zero where it cancels exactly, |r| > 1 around it.
    for (double R : {0.625, 1.0, 6371.0, 6400.0}) {
        for (std::int64_t n = -50; n <= 50; ++n) {
            liste.push_back({decale(-1000 * R, n), 45, 0, R});
        }
    }

    Hasard g(~graine);
    for (int i = 0; i < 60000; ++i) {
        const double h = hauteur(g);
        const double phi = latitude(g);
        const double delta = declinaison(g);
        liste.push_back({h, phi, delta, rayon(g)});
    }
    for (int i = 0; i < 8000; ++i) { // angles beyond +-90 degrees
        const double h = hauteur(g);
        const double phi = angle(g);
        const double delta = angle(g);
        liste.push_back({h, phi, delta, rayon(g)});
    }
    for (int i = 0; i < 8000; ++i) { // r near 1 from either side: h tiny beside R
        const double R = rayon(g);
        const double h = std::ldexp(R * 1000, -static_cast<int>(g.entier(45, 60)));
        const double phi = latitude(g);
        liste.push_back({g.pile() ? h : -h, phi, declinaison(g), R});
    }
    for (int i = 0; i < 6000; ++i) { // r near -1: h * 0.001 near -2 R
        const double R = rayon(g);
        const double h = decale(-2000 * R, g.entier(-1000, 1000));
        const double phi = latitude(g);
        liste.push_back({h, phi, declinaison(g), R});
    }
    for (int i = 0; i < 6000; ++i) { // k near 0
        const double h = hauteur(g);
        const double delta = declinaison(g);
        const double phi = lisiere(g, delta);
        liste.push_back({h, phi, delta, rayon(g)});
    }
    for (int i = 0; i < 12000; ++i) { // any finite value in some of the fields
        const double h = g.pile() ? g.quelconque() : hauteur(g);
        const double phi = g.pile() ? g.quelconque() : latitude(g);
        const double delta = g.pile() ? g.quelconque() : declinaison(g);
        liste.push_back({h, phi, delta, g.pile() ? g.quelconque() : rayon(g)});
    }
    return liste;
}

std::uint64_t empreinte(const std::vector<sys_days>& liste) {
    std::uint64_t h = base;
    for (const sys_days d : liste) {
        ajoute(h,
               static_cast<std::uint64_t>(static_cast<std::int64_t>(d.time_since_epoch().count())));
    }
    return h;
}

std::uint64_t empreinte(const std::vector<Mesure>& liste) {
    std::uint64_t h = base;
    for (const Mesure& m : liste) {
        for (double v : {m.h, m.phi, m.t, m.delta}) {
            ajoute(h, v);
        }
    }
    return h;
}

std::uint64_t empreinte(const std::vector<Prevision>& liste) {
    std::uint64_t h = base;
    for (const Prevision& p : liste) {
        for (double v : {p.h, p.phi, p.delta, p.R}) {
            ajoute(h, v);
        }
    }
    return h;
}

} // namespace releve
