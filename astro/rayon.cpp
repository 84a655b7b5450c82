#include "rayon.h"

#include "angle.h"

Etapesrayon etapesrayon(double h, double phi, double t, double delta) {
    Etapesrayon e;
    e.k = facteurcoucher(phi, delta);
    if (!(e.k > 0)) {
        e.R = sanscoucher;
        return e;
    }
    e.s = stocke(racine(e.k));
    // The product (t * s) * pi comes before the division, as the rounding is part of the result.
    const etendu theta = etendu(t) * e.s * pi / 43200.0L;
    e.theta = theta.valeur();
    e.c = stocke(cosinus(theta));
    e.R = stocke(etendu(h) * 0.001L / (1.0L / etendu(e.c) - 1.0L));
    return e;
}

Resultat calculrayon(double h, double phi, double t, double delta) {
    return etapesrayon(h, phi, t, delta).R;
}
