#include "mesures.h"

#include "fault.h"
#include "flottant.h"
#include "textefaute.h"

namespace {

const std::array<Grandeur, 4> entreesmesure = {{
    {u"hauteur (m)", "hauteur", "h"},
    {u"latitude (°)", "latitude", "phi"},
    {u"durée (s)", "duree", "t"},
    {u"déclinaison (°)", "declinaison", "delta"},
}};
const Grandeur rayon = {u"rayon", "rayon", "R"};

const std::array<Grandeur, 4> entreesprevision = {{
    {u"hauteur (m)", "hauteur", "h"},
    {u"latitude (°)", "latitude", "phi"},
    {u"déclinaison (°)", "declinaison", "delta"},
    {u"rayon (km)", "rayon", "R"},
}};
const Grandeur duree = {u"durée", "duree", "t"};

// Columns: ligne, the four texts, the four values, the result's text and value, message.
constexpr std::size_t texte0 = 1, valeur0 = 5, texteresultat0 = 9, valeurresultat = 10,
                      message = 11;

// "hauteur, latitude, durée et déclinaison"
QString noms(Calcul calcul) {
    QString t;
    const auto& e = entrees(calcul);
    for (std::size_t i = 0; i < e.size(); ++i) {
        QString titre = QString::fromUtf16(e[i].titre);
        titre.truncate(titre.indexOf(u' '));
        t += (i == 0              ? QString()
              : i + 1 == e.size() ? QStringLiteral(" et ")
                                  : QStringLiteral(", "));
        t += titre;
    }
    return t;
}

Ligne ligne(Calcul calcul, const Saisie& s) {
    Ligne l;
    l.valeurs.resize(message + 1);
    if (s.ligne > 0) {
        l.valeurs[0] = s.ligne;
    }
    for (std::size_t i = 0; i < 4 && i < s.champs.size(); ++i) {
        l.valeurs[texte0 + i] = s.champs[i];
    }
    if (s.champs.size() != 4) {
        const auto n = static_cast<qsizetype>(s.champs.size());
        l.valeurs[message] = QStringLiteral("La ligne a %1 champ%2 au lieu de 4 : %3, séparés par "
                                            "des tabulations ou des points-virgules.")
                                 .arg(n)
                                 .arg(n > 1 ? QStringLiteral("s") : QString())
                                 .arg(noms(calcul));
        l.calculee = false;
        return l;
    }
    try {
        const Textes textes = {s.champs[0], s.champs[1], s.champs[2], s.champs[3]};
        const Valeurs valeurs = lis(calcul, textes);
        for (std::size_t i = 0; i < 4; ++i) {
            l.valeurs[valeur0 + i] = valeurs[i];
        }
        if (const Resultat r = effectue(calcul, valeurs)) {
            l.valeurs[texteresultat0] = texteresultat(calcul, *r);
            l.valeurs[valeurresultat] = *r;
        } else {
            l.valeurs[message] = avertissement(calcul);
            l.calculee = false;
        }
    } catch (const Fault& f) {
        reglageflottant();
        l.valeurs[message] = textefaute(f.message());
        l.calculee = false;
    }
    return l;
}

} // namespace

const std::array<Grandeur, 4>& entrees(Calcul calcul) noexcept {
    return calcul == Calcul::mesure ? entreesmesure : entreesprevision;
}

const Grandeur& resultat(Calcul calcul) noexcept {
    return calcul == Calcul::mesure ? rayon : duree;
}

Tableau mesures(Calcul calcul, const std::vector<Saisie>& saisies) {
    Tableau t;
    t.colonnes.push_back({QStringLiteral("ligne"), "ligne"});
    for (const Grandeur& g : entrees(calcul)) {
        t.colonnes.push_back({QString::fromUtf16(g.titre), g.nom});
    }
    for (const Grandeur& g : entrees(calcul)) {
        t.colonnes.push_back({QString(), g.symbole});
    }
    t.colonnes.push_back({QString::fromUtf16(resultat(calcul).titre), resultat(calcul).nom});
    t.colonnes.push_back({QString(), resultat(calcul).symbole});
    t.colonnes.push_back({QStringLiteral("message"), "message"});
    t.lignes.reserve(saisies.size());
    for (const Saisie& s : saisies) {
        t.lignes.push_back(ligne(calcul, s));
    }
    return t;
}
