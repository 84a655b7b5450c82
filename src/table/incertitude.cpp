#include "incertitude.h"

#include "angle.h"
#include "decimales.h"
#include "duree.h"
#include "fault.h"
#include "flottant.h"
#include "rayon.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

// sin x cos x pi / (180 k), x in degrees: as the setting factor k = cos^2 delta - sin^2 phi has
// dk/dx = -2 sin x cos x pi/180 per degree, the relative change per degree of k^(-1/2).
etendu parfacteur(double x, const etendu& k) {
    const etendu a = radians(x);
    return sinus(a) * cosinus(a) * pi() / 180.0 / k;
}

using Coefficients = std::array<etendu, 5>;

// The sensitivity coefficients of the window's measurement: R = h 0.001 / (1/cos theta - 1),
// with theta = t sqrt(k) pi / 43200. None for h1, at the surface.
std::optional<Coefficients> coefficientsrayon(const Valeurs& x, double& valeur) {
    static const etendu milli = constante(decimale::milli);
    const Etapesrayon e = etapesrayon(x[0], x[1], x[2], x[3]);
    if (!e.R) {
        return std::nullopt;
    }
    valeur = *e.R;
    const etendu R = *e.R;
    const etendu c = e.c;
    // -dR/dtheta / R
    const etendu g = sinus(e.theta) / (c * (1.0 - c));
    const etendu rg = R * g;
    return Coefficients{
        milli / (1.0 / c - 1.0),              // dR/dh
        rg * e.theta * parfacteur(x[1], e.k), // dR/dphi
        -(rg * e.s * pi() / 43200.0),         // dR/dt
        rg * e.theta * parfacteur(x[3], e.k), // dR/ddelta
        0.0,                                  // dR/dh1: none at h1 = 0
    };
}

// The window's prediction's: t = T / sqrt(k), with T = arccos(r) 86400 / (2 pi),
// r = R / (h 0.001 + R).
std::optional<Coefficients> coefficientsduree(const Valeurs& x, double& valeur) {
    static const etendu milli = constante(decimale::milli);
    const Etapesduree e = etapesduree(x[0], x[1], x[2], x[3]);
    if (!e.t) {
        return std::nullopt;
    }
    valeur = *e.t;
    const etendu t = *e.t;
    const etendu r = e.r;
    const etendu hkm = etendu(x[0]) * milli;
    const etendu somme = hkm + x[3];
    // -dt/dr, divided by the square of h 0.001 + R that dr/dh and dr/dR share.
    const etendu a = 86400.0 / deuxpi() / racine(1.0 - r * r) / racine(e.k) / (somme * somme);
    return Coefficients{
        a * x[3] * milli,          // dt/dh
        t * parfacteur(x[1], e.k), // dt/dphi
        t * parfacteur(x[2], e.k), // dt/ddelta
        -(a * hkm),                // dt/dR
        0.0,                       // dt/dh1: none at h1 = 0
    };
}

// The dips of the terrain (terrain.h), theta(h) = arctan(q / Re) with q = sqrt(h (2 Re + h)),
// for an Earth of radius Re = R / (1 - kappa): d theta/dh = Re / ((Re + h) q) (no value at
// h = 0) and d theta/dRe = -h / ((Re + h) q) (0 at h = 0), h in kilometres.
struct Dips {
    etendu parh1;     // d theta(h1)/dh1, per metre
    etendu parh2;     // d theta(h2)/dh2, per metre
    etendu parR;      // d (theta(h2) - theta(h1))/dRe, per kilometre
    bool fini = true; // false at h1 = 0
};
Dips dips(double h1m, double h2m, const etendu& Re) {
    static const etendu milli = constante(decimale::milli);
    Dips d;
    const auto q = [&Re](const etendu& h) {
        return racine(h * (2.0 * Re + h));
    };
    const etendu h1 = etendu(h1m) * milli;
    const etendu h2 = etendu(h2m) * milli;
    d.parh2 = Re / ((Re + h2) * q(h2)) * milli;
    etendu pente1 = 0.0;
    if (h1.estnul()) {
        d.fini = false;
    } else {
        d.parh1 = Re / ((Re + h1) * q(h1)) * milli;
        pente1 = -(h1 / ((Re + h1) * q(h1)));
    }
    d.parR = -(h2 / ((Re + h2) * q(h2))) - pente1;
    return d;
}

// The measurement beyond the window's model: F = theta(h2) - theta(h1) - t sqrt(k) pi / 43200
// = 0 defines Re, and R = (1 - kappa) Re; each dR/dx = -(1 - kappa) (dF/dx) / (dF/dRe).
std::optional<Coefficients> coefficientsrayonterrain(const Valeurs& x, const Terrain& terrain,
                                                     double& valeur, bool& fini) {
    const Resultat R = rayonterrain(x, terrain);
    if (!R) {
        return std::nullopt;
    }
    valeur = *R;
    const etendu garde = 1.0 - etendu(terrain.kappa);
    const Dips d = dips(terrain.h1, x[0], etendu(*R) / garde);
    fini = d.fini;
    const etendu k = facteurcoucher(x[1], x[3]);
    const etendu chute = descente(x[2], k);
    const etendu f = -(garde / d.parR);
    return Coefficients{
        f * d.parh2,                           // dR/dh
        -(f * chute * parfacteur(x[1], k)),    // dR/dphi
        -(f * racine(k) * pi() / 43200.0),     // dR/dt
        -(f * chute * parfacteur(x[3], k)),    // dR/ddelta
        d.fini ? -(f * d.parh1) : etendu(0.0), // dR/dh1
    };
}

// The prediction beyond the window's model: t = (theta(h2) - theta(h1)) 43200 / (pi sqrt(k)).
std::optional<Coefficients> coefficientsdureeterrain(const Valeurs& x, const Terrain& terrain,
                                                     double& valeur, bool& fini) {
    const Resultat t = dureeterrain(x, terrain);
    if (!t) {
        return std::nullopt;
    }
    valeur = *t;
    const etendu garde = 1.0 - etendu(terrain.kappa);
    const Dips d = dips(terrain.h1, x[0], etendu(x[3]) / garde);
    fini = d.fini;
    const etendu k = facteurcoucher(x[1], x[2]);
    const etendu a = 43200.0 / pi() / racine(k);
    const etendu tt = *t;
    return Coefficients{
        a * d.parh2,                           // dt/dh
        tt * parfacteur(x[1], k),              // dt/dphi
        tt * parfacteur(x[2], k),              // dt/ddelta
        a * d.parR / garde,                    // dt/dR
        d.fini ? -(a * d.parh1) : etendu(0.0), // dt/dh1
    };
}

// A draw of the standard normal distribution, two at a time (Box and Muller), from uniform
// draws in (0, 1] made exactly from the generator's 53 high bits: the same on every system.
class Normale {
  public:
    explicit Normale(std::uint64_t graine)
        : g_(graine) {}
    etendu operator()() {
        if (reste_) {
            return *std::exchange(reste_, std::nullopt);
        }
        const etendu rayon = racine(-2.0 * logarithme(uniforme()));
        const etendu angle = deuxpi() * uniforme();
        reste_ = rayon * sinus(angle);
        return rayon * cosinus(angle);
    }

  private:
    etendu uniforme() {
        static const etendu pas = constante("0x1p-53");
        return etendu(static_cast<double>((g_() >> 11) + 1)) * pas;
    }
    std::mt19937_64 g_;
    std::optional<etendu> reste_;
};

} // namespace

std::optional<Propagation> premierordre(Calcul calcul, const Valeurs& x, const Valeurs& u,
                                        const Terrain& terrain, double uh1) {
    const plageetendue plage;
    Propagation p;
    bool fini = false; // a derivative in h1
    std::optional<Coefficients> c;
    if (modelefenetre(terrain)) {
        c = calcul == Calcul::mesure ? coefficientsrayon(x, p.valeur)
                                     : coefficientsduree(x, p.valeur);
    } else {
        c = calcul == Calcul::mesure ? coefficientsrayonterrain(x, terrain, p.valeur, fini)
                                     : coefficientsdureeterrain(x, terrain, p.valeur, fini);
    }
    if (!c) {
        return std::nullopt;
    }
    p.lineaire = fini || uh1 == 0;
    const std::array<double, 5> ui = {u[0], u[1], u[2], u[3], fini ? uh1 : 0.0};
    std::array<etendu, 5> termes;
    etendu u2 = 0.0;
    for (std::size_t i = 0; i < 5; ++i) {
        const etendu ci = (*c)[i] * ui[i];
        termes[i] = ci * ci;
        u2 = u2 + termes[i];
    }
    p.u = stocke(racine(u2));
    p.bas = stocke(etendu(p.valeur) - etendu(facteur95) * p.u);
    p.haut = stocke(etendu(p.valeur) + etendu(facteur95) * p.u);
    if (u2 > 0.0) {
        for (std::size_t i = 0; i < 5; ++i) {
            p.parts[i] = stocke(termes[i] / u2);
            if (p.parts[i] > p.parts[p.principale]) {
                p.principale = i;
            }
        }
    }
    return p;
}

Tirage montecarlo(Calcul calcul, const Valeurs& x, const Valeurs& u, std::int64_t n,
                  std::uint64_t graine, const Terrain& terrain, double uh1) {
    const plageetendue plage;
    Normale normale(graine);
    Tirage t;
    t.n = n;
    std::vector<double> y;
    y.reserve(static_cast<std::size_t>(n));
    for (std::int64_t k = 0; k < n; ++k) {
        Valeurs tire;
        for (std::size_t i = 0; i < 4; ++i) {
            tire[i] = stocke(etendu(x[i]) + normale() * u[i]);
        }
        Terrain lieu = terrain;
        if (uh1 > 0) {
            lieu.h1 = stocke(etendu(terrain.h1) + normale() * uh1);
        }
        try {
            const bool possible = lieu.h1 >= 0 && lieu.h1 < tire[0];
            const Resultat r = !possible                  ? sanscoucher
                               : modelefenetre(lieu)      ? effectue(calcul, tire)
                               : calcul == Calcul::mesure ? rayonterrain(tire, lieu)
                                                          : dureeterrain(tire, lieu);
            if (r) {
                y.push_back(*r);
                continue;
            }
        } catch (const Fault&) {
            reglageflottant();
        }
        ++t.sansresultat;
    }
    if (y.empty()) {
        return t;
    }
    etendu somme = 0.0;
    for (const double v : y) {
        somme = somme + v;
    }
    const etendu moyenne = somme / static_cast<double>(y.size());
    etendu ecarts = 0.0;
    for (const double v : y) {
        const etendu d = etendu(v) - moyenne;
        ecarts = ecarts + d * d;
    }
    t.moyenne = stocke(moyenne);
    t.u = y.size() > 1 ? stocke(racine(ecarts / static_cast<double>(y.size() - 1))) : 0.0;
    // q of the M sorted values cover 95 %; as many left out below as above, one more below
    // when they cannot be shared evenly.
    std::sort(y.begin(), y.end());
    const auto m = static_cast<std::int64_t>(y.size());
    const std::int64_t q = std::max<std::int64_t>(1, (95 * m + 50) / 100);
    const std::int64_t r = std::max<std::int64_t>(1, (m - q + 1) / 2);
    t.bas = y[static_cast<std::size_t>(r - 1)];
    t.haut = y[static_cast<std::size_t>(std::min(m, r + q) - 1)];
    return t;
}

bool valide(const Propagation& p, const Tirage& t) {
    if (!p.lineaire || t.sansresultat > 0 || t.n == 0) {
        return false;
    }
    if (p.u == 0) {
        return t.u == 0;
    }
    // u = c 10^l with c of two digits: the tolerance is half a unit of its last digit.
    const double delta = 0.5 * std::pow(10.0, std::floor(std::log10(p.u)) - 1.0);
    return std::abs(p.bas - t.bas) <= delta && std::abs(p.haut - t.haut) <= delta;
}
