#include "terrain.h"

#include "angle.h"
#include "coucher.h"
#include "decimales.h"

namespace {

const etendu& milli() {
    static const etendu m = constante(decimale::milli);
    return m;
}

// The difference of the two dips, less the descent, and its derivative in R.
struct Ecart {
    etendu valeur;
    etendu derivee;
};
Ecart ecart(const etendu& h1, const etendu& h2, const etendu& R, const etendu& cible) {
    // d theta / dR = -h / (sqrt(h (2R + h)) (R + h)); 0 at h = 0.
    const auto pente = [&R](const etendu& h) -> etendu {
        if (h.estnul()) {
            return 0.0;
        }
        return -(h / (racine(h * (2.0 * R + h)) * (R + h)));
    };
    return {depression(h2, R) - depression(h1, R) - cible, pente(h2) - pente(h1)};
}

} // namespace

etendu depression(const etendu& h, const etendu& R) {
    return arctan2(racine(h * (2.0 * R + h)), R);
}

etendu descente(double t, const etendu& k) {
    return etendu(t) * racine(k) * pi() / 43200.0;
}

Resultat rayonterrain(const Valeurs& x, const Terrain& terrain) {
    const plageetendue plage;
    if (terrain.h1 == 0) {
        // From the surface the dip is the window's, and refraction only scales the radius.
        const Resultat modele = calculrayon(x[0], x[1], x[2], x[3]);
        return modele ? Resultat(stocke((1.0 - etendu(terrain.kappa)) * *modele)) : modele;
    }
    const double kd = facteurcoucher(x[1], x[3]);
    if (!(kd > 0)) {
        return sanscoucher;
    }
    const etendu k = kd;
    const etendu cible = descente(x[2], k);
    const etendu h1 = etendu(terrain.h1) * milli();
    const etendu h2 = etendu(x[0]) * milli();
    // Dips go as sqrt(2h/R): a start near the root, from which Newton's steps converge at once.
    const etendu d = racine(2.0 * h2) - racine(2.0 * h1);
    etendu R = d * d / (cible * cible);
    static const etendu precision = constante("0x1p-62");
    for (int i = 0; i < 60; ++i) {
        const Ecart e = ecart(h1, h2, R, cible);
        etendu suivant = R - e.valeur / e.derivee;
        if (!(suivant > 0.0)) {
            suivant = R / 2.0;
        }
        const etendu pas = suivant > R ? suivant - R : R - suivant;
        R = suivant;
        if (!(pas > R * precision)) {
            break;
        }
    }
    return stocke((1.0 - etendu(terrain.kappa)) * R);
}

Resultat dureeterrain(const Valeurs& x, const Terrain& terrain) {
    if (modelefenetre(terrain)) {
        return calculduree(x[0], x[1], x[2], x[3]);
    }
    const plageetendue plage;
    const double k = facteurcoucher(x[1], x[2]);
    if (!(k > 0)) {
        return sanscoucher;
    }
    // The horizon of an Earth of radius R / (1 - kappa).
    const etendu R = etendu(x[3]) / (1.0 - etendu(terrain.kappa));
    const etendu h1 = etendu(terrain.h1) * milli();
    const etendu h2 = etendu(x[0]) * milli();
    const etendu angle = depression(h2, R) - depression(h1, R);
    return stocke(angle * 43200.0 / pi() / racine(k));
}
