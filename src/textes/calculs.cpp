#include "calculs.h"

#include "avertissements.h"
#include "nombre.h"
#include "resultats.h"

std::array<std::size_t, 4> ordrelecture(Calcul calcul) noexcept {
    // The declination is the fourth column of the measurement, the third of the prediction.
    if (calcul == Calcul::mesure) {
        return {3, 0, 1, 2};
    }
    return {2, 0, 1, 3};
}

Valeurs lis(Calcul calcul, const Textes& textes) {
    Valeurs valeurs{};
    for (const std::size_t i : ordrelecture(calcul)) {
        valeurs[i] = lirenombre(textes[i]);
    }
    return valeurs;
}

Resultat effectue(Calcul calcul, const Valeurs& valeurs) {
    if (calcul == Calcul::mesure) {
        const auto [h, phi, t, delta] = valeurs;
        return calculrayon(h, phi, t, delta);
    }
    const auto [h, phi, delta, R] = valeurs;
    return calculduree(h, phi, delta, R);
}

QString texteresultat(Calcul calcul, double valeur) {
    return calcul == Calcul::mesure ? texterayon(valeur) : texteduree(valeur);
}

QString avertissement(Calcul calcul) {
    return QString::fromUtf16(calcul == Calcul::mesure ? avertissementmesure
                                                       : avertissementprevision);
}
