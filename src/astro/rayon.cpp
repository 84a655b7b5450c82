#include "rayon.h"

#include "angle.h"
#include "decimales.h"

Etapesrayon etapesrayon(double h, double phi, double t, double delta) {
    static const etendu milli = constante(decimale::milli);
    const plageetendue plage;
    Etapesrayon e;
    e.k = facteurcoucher(phi, delta);
    if (!(e.k > 0)) {
        e.R = sanscoucher;
        return e;
    }
    e.s = stocke(racine(e.k));
    // The product (t * s) * pi comes before the division, as the rounding is part of the result.
    e.theta = etendu(t) * e.s * pi() / 43200.0;
    e.c = stocke(cosinus(e.theta));
    e.R = stocke(etendu(h) * milli / (1.0 / etendu(e.c) - 1.0));
    return e;
}

Resultat calculrayon(double h, double phi, double t, double delta) {
    return etapesrayon(h, phi, t, delta).R;
}
