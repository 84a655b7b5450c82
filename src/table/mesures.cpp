#include "mesures.h"

#include "fault.h"
#include "flottant.h"
#include "nombre.h"
#include "textefaute.h"

namespace {

// Columns: ligne, the four texts, the four values, the result's text and value, message.
constexpr std::size_t texte0 = 1, valeur0 = 5, texteresultat0 = 9, valeurresultat = 10,
                      message = 11;

// "a", "a et b", "a, b et c"
QString enumere(const std::vector<QString>& mots) {
    QString t;
    for (std::size_t i = 0; i < mots.size(); ++i) {
        t += (i == 0                 ? QString()
              : i + 1 == mots.size() ? QStringLiteral(" et ")
                                     : QStringLiteral(", "));
        t += mots[i];
    }
    return t;
}

// "hauteur, latitude, durée et déclinaison"
QString noms(Calcul calcul) {
    std::vector<QString> mots;
    for (const Grandeur& g : entrees(calcul)) {
        QString titre = QString::fromUtf16(g.titre);
        titre.truncate(titre.indexOf(u' '));
        mots.push_back(titre);
    }
    return enumere(mots);
}

// What keeps a row from being read at all: its encoding, its number of fields, an empty field
// (the window's button does nothing then; a table must say why it has no result).
QString empeche(Calcul calcul, const Saisie& s, bool incertitudes) {
    if (!s.utf8) {
        return QStringLiteral("La ligne %1 n'est pas en UTF-8 : « %2 » ; enregistrez le fichier "
                              "en UTF-8.")
            .arg(s.ligne)
            .arg(s.texte);
    }
    // Four fields; with the uncertainties' options, also four more of them.
    if (s.champs.size() != 4 && !(incertitudes && s.champs.size() == 8)) {
        const auto n = static_cast<qsizetype>(s.champs.size());
        return QStringLiteral("La ligne a %1 champ%2 au lieu de %3 : %4, séparés par des "
                              "tabulations ou des points-virgules.")
            .arg(n)
            .arg(n > 1 ? QStringLiteral("s") : QString())
            .arg(incertitudes ? QStringLiteral("4 ou 8") : QStringLiteral("4"))
            .arg(noms(calcul) +
                 (incertitudes ? QStringLiteral(", puis leurs incertitudes") : QString()));
    }
    std::vector<QString> vides;
    for (std::size_t i = 0; i < 4; ++i) {
        if (s.champs[i].isEmpty()) {
            vides.push_back(QStringLiteral("« ") + QString::fromUtf16(entrees(calcul)[i].titre) +
                            QStringLiteral(" »"));
        }
    }
    if (vides.size() == 1) {
        return QStringLiteral("Le champ %1 est vide.").arg(vides[0]);
    }
    if (!vides.empty()) {
        return QStringLiteral("Les champs %1 sont vides.").arg(enumere(vides));
    }
    return {};
}

} // namespace

Ligne mesure(Calcul calcul, const Saisie& s, const Audela& audela) {
    Ligne l;
    l.valeurs.resize(message + 1);
    if (s.ligne > 0) {
        l.valeurs[0] = s.ligne;
    }
    for (std::size_t i = 0; i < 4 && i < s.champs.size(); ++i) {
        l.valeurs[texte0 + i] = s.champs[i];
    }
    Valeurs valeurs{};
    Valeurs u = audela.u;
    if (QString raison = empeche(calcul, s, audela.actif); !raison.isEmpty()) {
        l.valeurs[message] = std::move(raison);
        l.calculee = false;
        if (audela.actif) {
            completeaudela(l, texteresultat0, calcul, valeurs, u, audela);
        }
        return l;
    }
    try {
        const Textes textes = {s.champs[0], s.champs[1], s.champs[2], s.champs[3]};
        valeurs = lis(calcul, textes);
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
        // A row's own uncertainties, an empty field the option's.
        for (std::size_t i = 4; i < s.champs.size(); ++i) {
            if (!s.champs[i].isEmpty()) {
                u[i - 4] = lirenombre(s.champs[i]);
            }
        }
    } catch (const Fault& f) {
        reglageflottant();
        l.valeurs[message] = textefaute(f.message());
        l.calculee = false;
    }
    if (audela.actif) {
        completeaudela(l, texteresultat0, calcul, valeurs, u, audela);
    }
    return l;
}

std::vector<Colonne> colonnesmesures(Calcul calcul, const Audela& audela) {
    std::vector<Colonne> c;
    c.push_back({QStringLiteral("ligne"), "ligne"});
    for (const Grandeur& g : entrees(calcul)) {
        c.push_back({QString::fromUtf16(g.titre), g.nom});
    }
    for (const Grandeur& g : entrees(calcul)) {
        c.push_back({QString(), g.symbole});
    }
    c.push_back({QString::fromUtf16(resultat(calcul).titre), resultat(calcul).nom});
    c.push_back({QString(), resultat(calcul).symbole});
    c.push_back({QStringLiteral("message"), "message"});
    if (audela.actif) {
        const auto suite = colonnesaudela(calcul, audela);
        c.insert(c.end(), suite.begin(), suite.end());
    }
    return c;
}

Tableau mesures(Calcul calcul, const std::vector<Saisie>& saisies) {
    Tableau t{colonnesmesures(calcul), {}};
    t.lignes.reserve(saisies.size());
    for (const Saisie& s : saisies) {
        t.lignes.push_back(mesure(calcul, s));
    }
    return t;
}
