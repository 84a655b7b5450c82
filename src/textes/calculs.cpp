#include "calculs.h"

#include "avertissements.h"
#include "nombre.h"
#include "resultats.h"

namespace {

const std::array<Grandeur, 4> entreesmesure = {{
    {u"hauteur (m)", "hauteur", "h", 1},
    {u"latitude (°)", "latitude", "phi", 2},
    {u"durée (s)", "duree", "t", 3},
    {u"déclinaison (°)", "declinaison", "delta", 0},
}};
const Grandeur rayon = {u"rayon", "rayon", "R"};

const std::array<Grandeur, 4> entreesprevision = {{
    {u"hauteur (m)", "hauteur", "h", 1},
    {u"latitude (°)", "latitude", "phi", 2},
    {u"déclinaison (°)", "declinaison", "delta", 0},
    {u"rayon (km)", "rayon", "R", 3},
}};
const Grandeur duree = {u"durée", "duree", "t"};

} // namespace

const std::array<Grandeur, 4>& entrees(Calcul calcul) noexcept {
    return calcul == Calcul::mesure ? entreesmesure : entreesprevision;
}

const Grandeur& resultat(Calcul calcul) noexcept {
    return calcul == Calcul::mesure ? rayon : duree;
}

std::array<std::size_t, 4> ordrelecture(Calcul calcul) noexcept {
    std::array<std::size_t, 4> ordre{};
    const auto& e = entrees(calcul);
    for (std::size_t i = 0; i < e.size(); ++i) {
        ordre[e[i].lecture] = i;
    }
    return ordre;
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
