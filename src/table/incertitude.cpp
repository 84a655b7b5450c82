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

// The sensitivity coefficients of the measurement: R = h 0.001 / (1/cos theta - 1), with
// theta = t sqrt(k) pi / 43200.
std::optional<std::array<etendu, 4>> coefficientsrayon(const Valeurs& x, double& valeur) {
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
    return std::array<etendu, 4>{
        milli / (1.0 / c - 1.0),              // dR/dh
        rg * e.theta * parfacteur(x[1], e.k), // dR/dphi
        -(rg * e.s * pi() / 43200.0),         // dR/dt
        rg * e.theta * parfacteur(x[3], e.k), // dR/ddelta
    };
}

// The prediction's: t = T / sqrt(k), with T = arccos(r) 86400 / (2 pi), r = R / (h 0.001 + R).
std::optional<std::array<etendu, 4>> coefficientsduree(const Valeurs& x, double& valeur) {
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
    return std::array<etendu, 4>{
        a * x[3] * milli,          // dt/dh
        t * parfacteur(x[1], e.k), // dt/dphi
        t * parfacteur(x[2], e.k), // dt/ddelta
        -(a * hkm),                // dt/dR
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

std::optional<Propagation> premierordre(Calcul calcul, const Valeurs& x, const Valeurs& u) {
    const plageetendue plage;
    Propagation p;
    const auto c =
        calcul == Calcul::mesure ? coefficientsrayon(x, p.valeur) : coefficientsduree(x, p.valeur);
    if (!c) {
        return std::nullopt;
    }
    std::array<etendu, 4> termes;
    etendu u2 = 0.0;
    for (std::size_t i = 0; i < 4; ++i) {
        const etendu ci = (*c)[i] * u[i];
        termes[i] = ci * ci;
        u2 = u2 + termes[i];
    }
    p.u = stocke(racine(u2));
    p.bas = stocke(etendu(p.valeur) - etendu(facteur95) * p.u);
    p.haut = stocke(etendu(p.valeur) + etendu(facteur95) * p.u);
    if (u2 > 0.0) {
        for (std::size_t i = 0; i < 4; ++i) {
            p.parts[i] = stocke(termes[i] / u2);
            if (p.parts[i] > p.parts[p.principale]) {
                p.principale = i;
            }
        }
    }
    return p;
}

Tirage montecarlo(Calcul calcul, const Valeurs& x, const Valeurs& u, std::int64_t n,
                  std::uint64_t graine) {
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
        try {
            if (const Resultat r = effectue(calcul, tire)) {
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
    if (t.sansresultat > 0 || t.n == 0) {
        return false;
    }
    if (p.u == 0) {
        return t.u == 0;
    }
    // u = c 10^l with c of two digits: the tolerance is half a unit of its last digit.
    const double delta = 0.5 * std::pow(10.0, std::floor(std::log10(p.u)) - 1.0);
    return std::abs(p.bas - t.bas) <= delta && std::abs(p.haut - t.haut) <= delta;
}
