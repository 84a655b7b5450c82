#include "ascension.h"

#include "angle.h"

static constexpr long double epsilon = 23.45L;

double rapportascension(double L, double delta) {
    return stocke(cosd(L) / cosd(delta));
}

long double testascension(double L) {
    return (cosd(epsilon) * sind(L)).valeur();
}

Ascension ascension(double x, long double q) {
    Ascension a{};
    // x is computed before the test and the arc cosine taken in whichever branch applies.
    if (etendu(q) > 0.0L) {
        a.alpha = stocke(degres(arccosinus(x)) / 15.0L);
    } else {
        a.alpha = stocke(24.0L - degres(arccosinus(x)) / 15.0L);
    }
    a.heures = static_cast<std::int32_t>(tronque(a.alpha));
    a.minutes = static_cast<std::int32_t>(tronque((etendu(a.alpha) - a.heures) * 60.0L));
    return a;
}

Ascension calculascension(double L, double delta) {
    const double x = rapportascension(L, delta);
    return ascension(x, testascension(L));
}
