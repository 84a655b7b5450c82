#include "declinaison.h"

#include "angle.h"
#include "soleil.h"

// Obliquity of the ecliptic, degrees.
static constexpr long double epsilon = 23.45L;

Etapesdeclinaison etapesdeclinaison(double N) {
    Etapesdeclinaison e{};
    const etendu n = N;
    e.L = stocke(0.985647342L * n + 278.965L);
    e.w = stocke(0.0000469L * n + 281.235L);
    e.M = stocke(etendu(e.L) - e.w);
    const etendu partielle = e.M + 1.91934L * sind(e.M);
    e.v = stocke(partielle + 0.02L * sind(2.0L * etendu(e.M)));
    e.lambda = stocke(etendu(e.v) + e.w);
    e.p = stocke(sind(epsilon) * sind(e.lambda));
    e.delta = stocke(degres(arcsinus(e.p)));
    return e;
}

Declinaison calculdeclinaison(double N) {
    const Etapesdeclinaison e = etapesdeclinaison(N);
    return {e.L, e.delta};
}
