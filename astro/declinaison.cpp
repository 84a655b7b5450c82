#include "declinaison.h"

#include "angle.h"
#include "obliquite.h"
#include "soleil.h"

namespace {

// The model's decimal constants, as the extended values nearest to them.
struct Constantes {
    etendu pente = constante("0.985647342");      // mean longitude, degrees per day
    etendu origine = constante("278.965");        // mean longitude on day 0, degrees
    etendu penteperigee = constante("0.0000469"); // longitude of perigee, degrees per day
    etendu perigee = constante("281.235");        // longitude of perigee on day 0, degrees
    etendu centre1 = constante("1.91934");        // equation of centre, degrees
    etendu centre2 = constante("0.02");           // its second term, degrees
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
