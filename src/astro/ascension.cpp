/*
 * Finds the right ascension by an arc cosine, then uses the sign of a second quantity to choose
 * the half of the day.
 */
#include "ascension.h"

#include "angle.h"
#include "obliquite.h"

double rapportascension(double L, double delta) {
    const plageetendue plage;
    return stocke(cosd(L) / cosd(delta));
}

etendu testascension(double L) {
    const plageetendue plage;
    return cosobliquite() * sind(L);
}

Ascension ascension(double x, const etendu& q) {
    const plageetendue plage;
    Ascension a{};
    if (q > 0.0) {
        a.alpha = stocke(degres(arccosinus(x)) / 15.0);
    } else {
        // The arc cosine stops at 180 degrees, or 12 hours, so the other half is mirrored: 90
        // degrees gives 6 hours above, 18 here.
        a.alpha = stocke(24.0 - degres(arccosinus(x)) / 15.0);
    }
    a.heures = static_cast<std::int32_t>(tronque(a.alpha));
    a.minutes = static_cast<std::int32_t>(tronque((etendu(a.alpha) - a.heures) * 60.0));
    return a;
}

Ascension calculascension(double L, double delta) {
    const double x = rapportascension(L, delta);
    return ascension(x, testascension(L));
}
