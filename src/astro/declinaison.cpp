/*
 * Computes the Sun's declination from a day number through a chain of steps. Each stored step is
 * rounded to a double and the next ones read that rounded value, so the order of the steps and the
 * places of rounding both shape the final digits.
 */
#include "declinaison.h"

#include "angle.h"
#include "decimales.h"
#include "obliquite.h"
#include "soleil.h"

namespace {

// The model's decimal constants (decimales.h), as the extended values nearest to them.
struct Constantes {
    etendu pente = constante(decimale::pente);
    etendu origine = constante(decimale::origine);
    etendu penteperigee = constante(decimale::penteperigee);
    etendu perigee = constante(decimale::perigee);
    etendu centre1 = constante(decimale::centre1);
    etendu centre2 = constante(decimale::centre2);
};

const Constantes& constantes() {
    static const Constantes valeurs;
    return valeurs;
}

} // namespace

Etapesdeclinaison etapesdeclinaison(double N) {
    const plageetendue plage;
    const Constantes& k = constantes();
    Etapesdeclinaison e{};
    const etendu n = N;
    e.L = stocke(k.pente * n + k.origine);
    e.w = stocke(k.penteperigee * n + k.perigee);
    // Widened first, so the subtraction itself runs in extended. For N = 1, L = 279.950647342 and
    // w = 281.2350469, so M = -1.284399558: a negative anomaly is normal.
    e.M = stocke(etendu(e.L) - e.w);
    const etendu partielle = e.M + k.centre1 * sind(e.M);
    e.v = stocke(partielle + k.centre2 * sind(2.0 * etendu(e.M)));
    e.lambda = stocke(etendu(e.v) + e.w);
    e.p = stocke(sinobliquite() * sind(e.lambda));
    e.delta = stocke(degres(arcsinus(e.p)));
    return e;
}

Declinaison calculdeclinaison(double N) {
    const Etapesdeclinaison e = etapesdeclinaison(N);
    return {e.L, e.delta};
}
