/*
 * Predicts the time between two sunsets by scaling the horizon dip's duration with the setting
 * factor.
 */
#include "duree.h"

#include "angle.h"
#include "decimales.h"

Etapesduree etapesduree(double h, double phi, double delta, double R) {
    static const etendu milli = constante(decimale::milli);
    const plageetendue plage;
    Etapesduree e;
    e.r = stocke(etendu(R) / (etendu(h) * milli + R));
    e.T = stocke(arccosinus(e.r) * 86400.0 / deuxpi());
    e.k = facteurcoucher(phi, delta);
    // Written as a negation so that a NaN k also stops here, before the square root and division.
    if (!(e.k > 0)) {
        e.t = sanscoucher;
        return e;
    }
    e.t = stocke(etendu(e.T) / racine(e.k));
    return e;
}

Resultat calculduree(double h, double phi, double delta, double R) {
    return etapesduree(h, phi, delta, R).t;
}
