#include "ecran.h"

#include "visibles.h"

#include <QChar>
#include <QStringView>

#include <algorithm>
#include <utility>

namespace {

constexpr qsizetype pas = 16;         // characters between two break opportunities
constexpr char16_t coupure = 0x200B;  // ZERO WIDTH SPACE
constexpr char16_t gauche = 0x200E;   // LEFT-TO-RIGHT MARK
constexpr char16_t isole = 0x2068;    // FIRST STRONG ISOLATE
constexpr char16_t finisole = 0x2069; // POP DIRECTIONAL ISOLATE

// One character of a text: its code and the UTF-16 units it takes there. A surrogate without
// its other half stands for itself.
struct Caractere {
    char32_t code;
    qsizetype taille;
};

// The character that starts at `i`, within [.., fin).
Caractere lit(const QString& texte, qsizetype i, qsizetype fin) {
    const QChar c = texte.at(i);
    if (c.isHighSurrogate() && i + 1 < fin && texte.at(i + 1).isLowSurrogate()) {
        return {QChar::surrogateToUcs4(c, texte.at(i + 1)), 2};
    }
    return {c.unicode(), 1};
}

// The character that ends at `i`, within [debut, ..).
Caractere litavant(const QString& texte, qsizetype i, qsizetype debut) {
    const QChar c = texte.at(i - 1);
    if (c.isLowSurrogate() && i - 2 >= debut && texte.at(i - 2).isHighSurrogate()) {
        return {QChar::surrogateToUcs4(texte.at(i - 2), c), 2};
    }
    return {c.unicode(), 1};
}

// Its length on screen, in UTF-16 units: other than its length in the text exactly when it is
// written out.
qsizetype longueur(Caractere c) {
    return invisible(c.code) ? ecritinvisible(c.code).size() : c.taille;
}

// Where a line may break: a blank that is not a no-break space.
bool cassant(QChar c) {
    return c.isSpace() && c != u'\u00A0' && c != u'\u2007' && c != u'\u202F';
}

bool droitegauche(char32_t c) {
    const QChar::Direction d = QChar::direction(c);
    return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN;
}

// The two texts being written.
class Sortie {
  public:
    Ecran ecran;

    // One character as shown, or the shortening's " … ": a break opportunity before it when
    // its first word would make the run too long.
    void ajoute(QStringView morceau) {
        ecran.lisible += morceau;
        qsizetype blanc = 0;
        while (blanc < morceau.size() && !cassant(morceau.at(blanc))) {
            ++blanc;
        }
        if (mot > 0 && mot + blanc > pas) {
            ecran.texte += coupure;
            mot = 0;
        }
        ecran.texte += morceau;
        qsizetype dernier = morceau.size();
        while (dernier > 0 && !cassant(morceau.at(dernier - 1))) {
            --dernier;
        }
        mot = dernier == 0 ? mot + morceau.size() : morceau.size() - dernier;
    }

    void ajoute(const QString& texte, qsizetype debut, qsizetype fin) {
        for (qsizetype i = debut; i < fin;) {
            const Caractere c = lit(texte, i, fin);
            if (invisible(c.code)) {
                ajoute(ecritinvisible(c.code));
            } else {
                ajoute(QStringView(texte).sliced(i, c.taille));
            }
            i += c.taille;
        }
    }

    // A mark that only steers the layout: on screen, not for screen readers.
    void marque(char16_t m) { ecran.texte += m; }

  private:
    qsizetype mot = 0; // characters since the last break opportunity
};

} // namespace

qsizetype longueurvisible(const QString& texte) {
    qsizetype total = 0;
    for (qsizetype i = 0; i < texte.size();) {
        const Caractere c = lit(texte, i, texte.size());
        total += longueur(c);
        i += c.taille;
    }
    return total;
}

Ecran texteecran(const QString& texte, std::optional<Passage> citation, qsizetype limite) {
    const qsizetype n = texte.size();
    // The part that may lose characters: the citation, or the whole text when it quotes nothing.
    const bool cite = citation && citation->debut >= 0 && citation->taille >= 0 &&
                      citation->debut <= n - citation->taille;
    const qsizetype debut = cite ? citation->debut : 0;
    const qsizetype fin = cite ? debut + citation->taille : n;

    qsizetype total = 0;
    qsizetype autour = 0; // outside the citation
    bool change = false;
    for (qsizetype i = 0; i < n;) {
        const Caractere c = lit(texte, i, i < debut ? debut : i < fin ? fin : n);
        const qsizetype l = longueur(c);
        total += l;
        autour += i < debut || i >= fin ? l : 0;
        change = change || l != c.taille;
        i += c.taille;
    }

    // Kept: [debut, tete) and [queue, fin) of the citation.
    qsizetype tete = fin;
    qsizetype queue = fin;
    if (total > limite) {
        const qsizetype garde = std::max<qsizetype>(0, limite * 4 / 5 - autour);
        const qsizetype avant = garde * 3 / 4;
        qsizetype pris = 0;
        for (tete = debut; tete < fin;) {
            const Caractere c = lit(texte, tete, fin);
            if (pris + longueur(c) > avant) {
                break;
            }
            pris += longueur(c);
            tete += c.taille;
        }
        pris = 0;
        for (queue = fin; queue > tete && pris < garde - avant;) {
            const Caractere c = litavant(texte, queue, tete);
            pris += longueur(c);
            queue -= c.taille;
        }
    }
    const bool coupe = tete < queue;

    bool inverse = false;
    for (const auto& [de, a] : {std::pair{qsizetype{0}, tete}, std::pair{queue, n}}) {
        for (qsizetype i = de; i < a && !inverse;) {
            const Caractere c = lit(texte, i, a);
            inverse = !invisible(c.code) && droitegauche(c.code);
            i += c.taille;
        }
    }
    if (!coupe && !change && !inverse) {
        return {texte, texte};
    }

    Sortie sortie;
    if (inverse) {
        sortie.marque(gauche);
    }
    sortie.ajoute(texte, 0, debut);
    if (inverse && cite) {
        sortie.marque(isole);
    }
    sortie.ajoute(texte, debut, tete);
    if (coupe) {
        sortie.ajoute(QStringLiteral(" … ")); // where it lost its middle
    }
    sortie.ajoute(texte, queue, fin);
    if (inverse && cite) {
        sortie.marque(finisole);
    }
    sortie.ajoute(texte, fin, n);
    return sortie.ecran;
}
