#include "audela.h"

#include "coucher.h"
#include "mesures.h"
#include "nombre.h"

#include "fault.h"
#include "flottant.h"
#include "textefaute.h"

#include <cmath>
#include <numbers>

namespace {

// The fifth input, after the frame's four.
const Grandeur hauteurbasse = {u"hauteur basse (m)", "hauteur_basse", "h1"};

const Grandeur& entree(Calcul calcul, std::size_t i) {
    return i < 4 ? entrees(calcul)[i] : hauteurbasse;
}

// "hauteur basse (m)" -> "hauteur basse"
QString nomcourt(const Grandeur& g) {
    QString t = QString::fromUtf16(g.titre);
    if (const auto p = t.indexOf(u" ("); p >= 0) {
        t.truncate(p);
    }
    return t;
}

QString pourcent(double part) {
    return ecrireentier(static_cast<std::int32_t>(std::lround(part * 100))) + QStringLiteral(" %");
}

// The relative uncertainty of the setting factor k = cos^2 delta - sin^2 phi, from the latitude's
// and the declination's: near 0 the result is far from linear in them.
double relatifk(Calcul calcul, const Valeurs& x, const Valeurs& u) {
    const double phi = x[1];
    const double delta = calcul == Calcul::mesure ? x[3] : x[2];
    const double uphi = u[1];
    const double udelta = calcul == Calcul::mesure ? u[3] : u[2];
    const double rad = std::numbers::pi / 180;
    const double k = facteurcoucher(phi, delta);
    const double a = std::sin(2 * phi * rad) * rad * uphi;
    const double b = std::sin(2 * delta * rad) * rad * udelta;
    return std::sqrt(a * a + b * b) / k;
}

} // namespace

std::vector<Colonne> colonnesaudela(Calcul calcul, const Audela& a) {
    std::vector<Colonne> c = {
        {QStringLiteral("incertitude"), "incertitude"}, {QString(), "u"},
        {QStringLiteral("bas (95 %)"), "bas"},          {QString(), "bas95"},
        {QStringLiteral("haut (95 %)"), "haut"},        {QString(), "haut95"},
    };
    // JSON keys: the share's text, then its raw value.
    static const char* const clefs[2][2][5] = {
        {{"part_hauteur", "part_latitude", "part_duree", "part_declinaison", "part_hauteur_basse"},
         {"p_h", "p_phi", "p_t", "p_delta", "p_h1"}},
        {{"part_hauteur", "part_latitude", "part_declinaison", "part_rayon", "part_hauteur_basse"},
         {"p_h", "p_phi", "p_delta", "p_R", "p_h1"}}};
    const auto& cle = clefs[calcul == Calcul::mesure ? 0 : 1];
    for (std::size_t i = 0; i < 5; ++i) {
        c.push_back({QStringLiteral("part ") + nomcourt(entree(calcul, i)), cle[0][i]});
    }
    for (std::size_t i = 0; i < 5; ++i) {
        c.push_back({QString(), cle[1][i]});
    }
    c.push_back({QStringLiteral("principale"), "principale"});
    if (a.tirages > 0) {
        c.insert(c.end(), {
                              {QStringLiteral("monte carlo"), "montecarlo"},
                              {QString(), "mc_moyenne"},
                              {QStringLiteral("monte carlo incertitude"), "mc_incertitude"},
                              {QString(), "mc_u"},
                              {QStringLiteral("monte carlo bas (95 %)"), "mc_bas"},
                              {QString(), "mc_bas95"},
                              {QStringLiteral("monte carlo haut (95 %)"), "mc_haut"},
                              {QString(), "mc_haut95"},
                              {QStringLiteral("tirages sans résultat"), "sans_resultat"},
                          });
    }
    c.push_back({QStringLiteral("fiabilité"), "fiabilite"});
    return c;
}

void completeaudela(Ligne& l, std::size_t resultat, Calcul calcul, const Valeurs& x,
                    const Valeurs& u, const Audela& a) {
    const std::size_t message = resultat + 2;
    const std::size_t debut = l.valeurs.size();
    l.valeurs.resize(debut + colonnesaudela(calcul, a).size());
    if (!l.calculee) {
        return;
    }
    const auto refuse = [&](QString texte) {
        l.valeurs[resultat] = {};
        l.valeurs[resultat + 1] = {};
        l.valeurs[message] = std::move(texte);
        l.calculee = false;
    };
    if (!(a.terrain.h1 < x[0])) {
        refuse(QStringLiteral("La hauteur basse (%1 m) n'est pas sous la hauteur de l'œil (%2 m).")
                   .arg(ecrirenombre(a.terrain.h1, u"#.##"), ecrirenombre(x[0], u"#.##")));
        return;
    }
    try {
        if (!modelefenetre(a.terrain)) {
            const Resultat r =
                calcul == Calcul::mesure ? rayonterrain(x, a.terrain) : dureeterrain(x, a.terrain);
            if (!r) {
                refuse(avertissement(calcul));
                return;
            }
            l.valeurs[resultat] = texteresultat(calcul, *r);
            l.valeurs[resultat + 1] = *r;
        }
        const auto p = premierordre(calcul, x, u, a.terrain, a.uh1);
        if (!p) {
            refuse(avertissement(calcul));
            return;
        }
        std::size_t i = debut;
        const auto texteetvaleur = [&](double v) {
            // The result's pattern writes no zero before the separator, and nothing for zero:
            // beyond the window, "0,11 s" and "0 km" are written as a reader expects them.
            QString t = texteresultat(calcul, v);
            if (t.startsWith(u' ') || t.startsWith(separateurdecimal)) {
                t.prepend(u'0');
            }
            l.valeurs[i++] = std::move(t);
            l.valeurs[i++] = v;
        };
        texteetvaleur(p->u);
        texteetvaleur(p->bas);
        texteetvaleur(p->haut);
        for (const double part : p->parts) {
            l.valeurs[i++] = pourcent(part);
        }
        for (const double part : p->parts) {
            l.valeurs[i++] = part;
        }
        if (p->u > 0) {
            l.valeurs[i] = nomcourt(entree(calcul, p->principale));
        }
        ++i;
        // The draws: asked for, or to check a first order that looks doubtful (the lower eye at
        // the surface, the Sun near grazing the horizon, a large relative uncertainty).
        const bool doute =
            !p->lineaire || relatifk(calcul, x, u) > 0.05 || p->u > 0.1 * std::abs(p->valeur);
        const std::int64_t n = a.tirages > 0 ? a.tirages : doute ? tiragescontrole : 0;
        if (n == 0) {
            return;
        }
        const Tirage t = montecarlo(calcul, x, u, n, a.graine, a.terrain, a.uh1);
        if (a.tirages > 0) {
            if (t.sansresultat < t.n) {
                texteetvaleur(t.moyenne);
                texteetvaleur(t.u);
                texteetvaleur(t.bas);
                texteetvaleur(t.haut);
            } else {
                i += 8;
            }
            l.valeurs[i++] = t.sansresultat;
        }
        const QString tirages =
            ecrireentier(static_cast<std::int32_t>(std::min<std::int64_t>(n, INT32_MAX)));
        if (valide(*p, t)) {
            l.valeurs[i] = QStringLiteral("premier ordre validé par %1 tirages").arg(tirages);
        } else if (!p->lineaire) {
            l.valeurs[i] = QStringLiteral("premier ordre impossible : l'œil bas à la surface, la "
                                          "dépression croît comme la racine de sa hauteur ; voir "
                                          "les %1 tirages")
                               .arg(tirages);
        } else if (t.sansresultat > 0) {
            l.valeurs[i] = QStringLiteral("premier ordre non fiable : %1 tirages sur %2 sans "
                                          "coucher du Soleil ou sans résultat")
                               .arg(t.sansresultat)
                               .arg(tirages);
        } else {
            l.valeurs[i] =
                QStringLiteral("premier ordre non fiable : l'intervalle de %1 tirages "
                               "va de %2 à %3")
                    .arg(tirages, texteresultat(calcul, t.bas), texteresultat(calcul, t.haut));
        }
    } catch (const Fault& f) {
        reglageflottant();
        refuse(textefaute(f.message()));
    }
}
