#include "commande.h"

#include "dates.h"
#include "fault.h"
#include "flottant.h"
#include "mesures.h"
#include "nombre.h"

#include <QRegularExpression>

#include <cstddef>

namespace {

[[noreturn]] void erreur(const QString& message) {
    throw Erreurusage{message};
}

QString cite(const QString& t) {
    return QStringLiteral("« ") + t + QStringLiteral(" »");
}

Format lisformat(const QString& v) {
    if (v == u"texte") {
        return Format::texte;
    }
    if (v == u"csv") {
        return Format::csv;
    }
    if (v == u"json") {
        return Format::json;
    }
    erreur(
        QStringLiteral("format inconnu : %1 ; les formats sont texte, csv et json.").arg(cite(v)));
}

std::chrono::sys_days lisdate(const QString& v) {
    if (const auto jour = lisiso(v)) {
        return *jour;
    }
    erreur(QStringLiteral("date incorrecte : %1 ; une date s'écrit AAAA-MM-JJ, du 0100-01-01 au "
                          "9999-12-31.")
               .arg(cite(v)));
}

// The input options of a command: --hauteur, --latitude, then --duree or --rayon, --declinaison.
std::optional<std::size_t> place(Calcul calcul, QStringView nom) {
    const auto& e = entrees(calcul);
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (nom == QLatin1String(e[i].nom)) {
            return i;
        }
    }
    return std::nullopt;
}

bool estentree(QStringView nom) {
    return place(Calcul::mesure, nom) || place(Calcul::prevision, nom);
}

// --u-hauteur ... for each input, and the terrain's and the draws' options.
bool estaudela(QStringView nom) {
    if (nom.startsWith(u"u-") && (estentree(nom.sliced(2)) || nom == u"u-hauteur-basse")) {
        return true;
    }
    return nom == u"hauteur-basse" || nom == u"refraction" || nom == u"monte-carlo" ||
           nom == u"graine";
}

} // namespace

Commande analyse(const QStringList& arguments) {
    Commande c;
    QStringList positions;
    // Options of inputs, by name, read once the command is known.
    QList<std::pair<QString, QString>> entreesdonnees;
    bool aide = false;
    bool version = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"-h" || a == u"--aide" || a == u"--help") {
            aide = true;
            continue;
        }
        if (a == u"--version") {
            version = true;
            continue;
        }
        if (a == u"--marque" || a == u"--sans-marque") {
            const bool marque = a == u"--marque";
            if (c.marque == marque) {
                erreur(QStringLiteral("l'option %1 est donnée deux fois.").arg(a));
            }
            if (c.marque) {
                erreur(QStringLiteral("les options --marque et --sans-marque s'excluent."));
            }
            c.marque = marque;
            continue;
        }
        if (a.startsWith(QLatin1String("--marque=")) ||
            a.startsWith(QLatin1String("--sans-marque="))) {
            erreur(
                QStringLiteral("l'option %1 ne prend pas de valeur.").arg(a.section(u'=', 0, 0)));
        }
        if (!a.startsWith(u'-') || a == u"-") {
            positions << a;
            continue;
        }
        if (!a.startsWith(QLatin1String("--"))) {
            erreur(QStringLiteral("option inconnue : %1.").arg(cite(a)));
        }
        QString nom = a.sliced(2);
        QString valeur;
        if (const auto egal = nom.indexOf(u'='); egal >= 0) {
            valeur = nom.sliced(egal + 1);
            nom.truncate(egal);
        } else {
            if (nom != u"format" && nom != u"separateur" && !estentree(nom) && !estaudela(nom)) {
                erreur(QStringLiteral("option inconnue : %1.").arg(cite(a)));
            }
            if (i + 1 >= arguments.size()) {
                erreur(QStringLiteral("l'option --%1 attend une valeur.").arg(nom));
            }
            valeur = arguments[++i];
        }
        if (nom == u"format") {
            if (c.format) {
                erreur(QStringLiteral("l'option --format est donnée deux fois."));
            }
            c.format = lisformat(valeur);
        } else if (nom == u"separateur") {
            if (c.separateur) {
                erreur(QStringLiteral("l'option --separateur est donnée deux fois."));
            }
            if (valeur != u"," && valeur != u".") {
                erreur(QStringLiteral("séparateur décimal inconnu : %1 ; il est « , » ou « . ».")
                           .arg(cite(valeur)));
            }
            c.separateur = valeur[0];
        } else if (estaudela(nom)) {
            for (const auto& [deja, v] : c.audela) {
                if (deja == nom) {
                    erreur(QStringLiteral("l'option --%1 est donnée deux fois.").arg(nom));
                }
            }
            c.audela.push_back({nom, collage(valeur)});
        } else if (estentree(nom)) {
            for (const auto& [deja, v] : entreesdonnees) {
                if (deja == nom) {
                    erreur(QStringLiteral("l'option --%1 est donnée deux fois.").arg(nom));
                }
            }
            entreesdonnees.push_back({nom, collage(valeur)});
        } else {
            erreur(QStringLiteral("option inconnue : %1.").arg(cite(a)));
        }
    }
    if (aide || version) {
        c.sorte = aide ? Sorte::aide : Sorte::version;
        return c;
    }
    if (positions.isEmpty()) {
        erreur(QStringLiteral("il manque la commande : jours, rayon, duree ou image."));
    }
    const QString commande = positions.takeFirst();
    const auto arguments_ = [&](qsizetype min, qsizetype max, const char* forme) {
        if (positions.size() < min || positions.size() > max) {
            erreur(QStringLiteral("la commande s'écrit : halvoran-table %1.")
                       .arg(QString::fromUtf8(forme)));
        }
    };
    if (commande == u"jours") {
        c.sorte = Sorte::jours;
        arguments_(1, 2, "jours DEBUT [FIN]");
        c.debut = lisdate(positions[0]);
        c.fin = positions.size() > 1 ? lisdate(positions[1]) : c.debut;
        if (c.fin < c.debut) {
            erreur(QStringLiteral("la date de fin %1 précède celle du début %2.")
                       .arg(cite(positions[1]), cite(positions[0])));
        }
    } else if (commande == u"rayon" || commande == u"duree") {
        c.sorte = commande == u"rayon" ? Sorte::mesure : Sorte::prevision;
        arguments_(0, 0, commande == u"rayon" ? "rayon [OPTIONS]" : "duree [OPTIONS]");
        const Calcul calcul = c.sorte == Sorte::mesure ? Calcul::mesure : Calcul::prevision;
        if (!entreesdonnees.isEmpty()) {
            Textes textes;
            std::array<bool, 4> donnees{};
            for (const auto& [nom, v] : entreesdonnees) {
                const auto i = place(calcul, nom);
                if (!i) {
                    erreur(QStringLiteral("l'option --%1 ne va pas avec la commande %2.")
                               .arg(nom, commande));
                }
                textes[*i] = v;
                donnees[*i] = true;
            }
            QStringList manquent;
            for (std::size_t i = 0; i < donnees.size(); ++i) {
                if (!donnees[i]) {
                    manquent << QStringLiteral("--") + QLatin1String(entrees(calcul)[i].nom);
                }
            }
            if (!manquent.isEmpty()) {
                erreur(QStringLiteral("il manque %1 : les quatre nombres se donnent tous par des "
                                      "options, ou tous sur l'entrée standard.")
                           .arg(manquent.join(QStringLiteral(", "))));
            }
            c.entrees = textes;
        }
    } else if (commande == u"image") {
        c.sorte = Sorte::image;
        arguments_(2, 2, "image ANNEE FICHIER.png|FICHIER.svg");
        static const QRegularExpression quatre(QStringLiteral("^[0-9]{1,4}$"));
        const int annee = quatre.match(positions[0]).hasMatch() ? positions[0].toInt() : 0;
        if (annee < 100 || annee > 9999) {
            erreur(QStringLiteral("année incorrecte : %1 ; elle va de 100 à 9999.")
                       .arg(cite(positions[0])));
        }
        c.annee = annee;
        c.fichier = positions[1];
        if (!c.fichier.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) &&
            !c.fichier.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            erreur(QStringLiteral("le fichier %1 ne finit ni par .png ni par .svg.")
                       .arg(cite(c.fichier)));
        }
        if (c.format) {
            erreur(QStringLiteral("l'option --format ne va pas avec la commande image."));
        }
        if (c.marque) {
            erreur(QStringLiteral("l'option --%1 ne va pas avec la commande image.")
                       .arg(*c.marque ? QStringLiteral("marque") : QStringLiteral("sans-marque")));
        }
    } else {
        erreur(QStringLiteral("commande inconnue : %1 ; les commandes sont jours, rayon, duree "
                              "et image.")
                   .arg(cite(commande)));
    }
    if (c.marque && c.format && *c.format != Format::csv) {
        erreur(QStringLiteral("l'option --%1 ne va qu'avec le format csv.")
                   .arg(*c.marque ? QStringLiteral("marque") : QStringLiteral("sans-marque")));
    }
    if (c.sorte != Sorte::mesure && c.sorte != Sorte::prevision && !c.audela.isEmpty()) {
        erreur(QStringLiteral("l'option --%1 ne va qu'avec les commandes rayon et duree.")
                   .arg(c.audela.front().first));
    }
    for (const auto& [nom, v] : c.audela) {
        if (nom.startsWith(u"u-") && nom != u"u-hauteur-basse" &&
            !place(c.sorte == Sorte::mesure ? Calcul::mesure : Calcul::prevision, nom.sliced(2))) {
            erreur(QStringLiteral("l'option --%1 ne va pas avec la commande %2.")
                       .arg(nom, c.sorte == Sorte::mesure ? QStringLiteral("rayon")
                                                          : QStringLiteral("duree")));
        }
    }
    if (c.sorte != Sorte::mesure && c.sorte != Sorte::prevision && !entreesdonnees.isEmpty()) {
        erreur(QStringLiteral("l'option --%1 ne va qu'avec les commandes rayon et duree.")
                   .arg(entreesdonnees.front().first));
    }
    return c;
}

Audela litaudela(const Commande& c) {
    Audela a;
    a.actif = !c.audela.isEmpty();
    const Calcul calcul = c.sorte == Sorte::prevision ? Calcul::prevision : Calcul::mesure;
    for (const auto& [nom, v] : c.audela) {
        if (nom == u"monte-carlo" || nom == u"graine") {
            bool ok = false;
            if (nom == u"monte-carlo") {
                a.tirages = v.toLongLong(&ok);
                if (!ok || a.tirages < 1 || a.tirages > 100000000) {
                    erreur(QStringLiteral("nombre de tirages incorrect : %1 ; il va de 1 à "
                                          "100000000.")
                               .arg(cite(v)));
                }
            } else {
                a.graine = v.toULongLong(&ok);
                if (!ok) {
                    erreur(QStringLiteral("graine incorrecte : %1 ; c'est un nombre entier de 0 "
                                          "à 18446744073709551615.")
                               .arg(cite(v)));
                }
            }
            continue;
        }
        double x = 0;
        try {
            x = lirenombre(v);
        } catch (const Fault&) {
            reglageflottant();
            erreur(QStringLiteral("l'option --%1 attend un nombre : %2.").arg(nom, cite(v)));
        }
        if (nom == u"refraction") {
            if (!(x >= 0 && x < 1)) {
                erreur(QStringLiteral("coefficient de réfraction incorrect : %1 ; il va de 0 à "
                                      "moins de 1 (environ 0,13 au-dessus de l'eau).")
                           .arg(cite(v)));
            }
            a.terrain.kappa = x;
            continue;
        }
        if (!(x >= 0)) {
            erreur(QStringLiteral("l'option --%1 attend un nombre positif ou nul : %2.")
                       .arg(nom, cite(v)));
        }
        if (nom == u"hauteur-basse") {
            a.terrain.h1 = x;
        } else if (nom == u"u-hauteur-basse") {
            a.uh1 = x;
        } else {
            a.u[*place(calcul, QStringView(nom).sliced(2))] = x;
        }
    }
    return a;
}
