#include "saisiedate.h"

#include <algorithm>

namespace {

// The letters that make a part of a Qt date or time format, a run of one of them a part.
bool lettrepartie(QChar c) {
    return QStringView(u"dMyhHmszaApPt").contains(c);
}

struct Decoupe {
    QStringList litteraux{QString()}; // before each part, and after the last
    QStringList parties;              // "dd", "M", "yyyy", ...
};

Decoupe decoupe(const QString& format) {
    Decoupe d;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            // Quoted text up to the next lone quote; '' is a quote, inside or outside.
            if (i + 1 < format.size() && format.at(i + 1) == u'\'') {
                d.litteraux.back() += u'\'';
                i += 2;
                continue;
            }
            for (++i; i < format.size(); ++i) {
                if (format.at(i) != u'\'') {
                    d.litteraux.back() += format.at(i);
                } else if (i + 1 < format.size() && format.at(i + 1) == u'\'') {
                    d.litteraux.back() += u'\'';
                    ++i;
                } else {
                    break;
                }
            }
            ++i;
        } else if (lettrepartie(c)) {
            const qsizetype debut = i;
            while (i < format.size() && format.at(i) == c) {
                ++i;
            }
            d.parties.append(format.mid(debut, i - debut));
            d.litteraux.append(QString());
        } else {
            d.litteraux.back() += c;
            ++i;
        }
    }
    return d;
}

int longueurmax(int quantite) {
    return quantite == 2 ? 4 : 2;
}

} // namespace

QStringList separateursdate(const QString& format) {
    return decoupe(format).litteraux;
}

std::optional<Saisiedate> Saisiedate::lis(const QString& format, const QString& texte) {
    const Decoupe d = decoupe(format);
    if (d.parties.size() != 3) {
        return std::nullopt;
    }
    Saisiedate s;
    s.litteraux_ = d.litteraux;
    std::array<bool, 3> vues{};
    for (int i = 0; i < 3; ++i) {
        const QString& p = d.parties.at(i);
        const bool connue = p == u"d" || p == u"dd" || p == u"M" || p == u"MM" || p == u"yyyy";
        const Quantite q = p.startsWith(u'd') ? jour : p.startsWith(u'M') ? mois : annee;
        if (!connue || vues[static_cast<std::size_t>(q)]) {
            return std::nullopt; // a month's name, a two-digit year, a part twice
        }
        vues[static_cast<std::size_t>(q)] = true;
        s.quantites_[static_cast<std::size_t>(i)] = q;
    }
    // The digits of each part, between separators as the format writes them.
    qsizetype k = 0;
    for (int i = 0; i <= 3; ++i) {
        if (!QStringView(texte).mid(k).startsWith(s.litteraux_.at(i))) {
            return std::nullopt;
        }
        k += s.litteraux_.at(i).size();
        if (i == 3) {
            break;
        }
        const qsizetype debut = k;
        while (k < texte.size() && texte.at(k).isDigit()) {
            ++k;
        }
        s.parties_[static_cast<std::size_t>(i)] = texte.mid(debut, k - debut);
    }
    if (k != texte.size()) {
        return std::nullopt;
    }
    return s;
}

QString Saisiedate::texte() const {
    QString t = litteraux_.at(0);
    for (int i = 0; i < 3; ++i) {
        t += parties_[static_cast<std::size_t>(i)] + litteraux_.at(i + 1);
    }
    return t;
}

Position Saisiedate::place(int i) const {
    int debut = 0;
    for (int j = 0; j < i; ++j) {
        debut += static_cast<int>(litteraux_.at(j).size() +
                                  parties_[static_cast<std::size_t>(j)].size());
    }
    debut += static_cast<int>(litteraux_.at(i).size());
    return {debut, debut + static_cast<int>(parties_[static_cast<std::size_t>(i)].size())};
}

int Saisiedate::partie(Position p) const {
    if (const auto [premiere, derniere] = couvertes(p); premiere >= 0) {
        return premiere;
    }
    for (int i = 0; i < 3; ++i) {
        if (p.debut <= place(i).fin) {
            return i;
        }
    }
    return 2;
}

std::pair<int, int> Saisiedate::couvertes(Position p) const {
    int premiere = -1;
    int derniere = -1;
    if (p.debut == p.fin) {
        return {premiere, derniere};
    }
    for (int i = 0; i < 3; ++i) {
        const Position q = place(i);
        const bool couverte = q.debut == q.fin ? p.debut <= q.debut && q.debut <= p.fin
                                               : p.debut < q.fin && q.debut < p.fin;
        if (couverte) {
            premiere = premiere < 0 ? i : premiere;
            derniere = i;
        }
    }
    return {premiere, derniere};
}

int Saisiedate::longueur(int i) const {
    return static_cast<int>(parties_[static_cast<std::size_t>(i)].size());
}

int Saisiedate::valeur(int i) const {
    int v = 0;
    for (const QChar c : parties_[static_cast<std::size_t>(i)]) {
        v = v * 10 + c.digitValue();
    }
    return v;
}

bool Saisiedate::complete(int i) const {
    const int q = quantites_[static_cast<std::size_t>(i)];
    if (longueur(i) >= longueurmax(q)) {
        return true;
    }
    // No second digit makes a day of 4 or more, or a month of 2 or more.
    const int plafond = q == jour ? 31 : q == mois ? 12 : 9999;
    return longueur(i) > 0 && valeur(i) * 10 > plafond;
}

Position Saisiedate::fin(int i) const {
    const int f = place(i).fin;
    return {f, f};
}

void Saisiedate::vide(int premiere, int derniere) {
    for (int i = premiere; i <= derniere; ++i) {
        parties_[static_cast<std::size_t>(i)].clear();
    }
}

Position Saisiedate::chiffre(QChar c, Position p) {
    finie_ = false;
    if (avance_ >= 0 && p != avancee_) {
        avance_ = -1; // the caret was moved: typing goes where it now is
    }
    int i = 0;
    int o = 0;
    if (const auto [premiere, derniere] = couvertes(p); premiere >= 0) {
        vide(premiere, derniere);
        i = premiere;
    } else {
        i = partie({p.debut, p.debut});
        o = std::clamp(p.debut - place(i).debut, 0, longueur(i));
        if (o == longueur(i) && complete(i)) {
            // At the end of a complete part: the digit starts the next part, whole.
            if (i == 2) {
                return p;
            }
            ++i;
            o = 0;
            vide(i, i);
        }
    }
    // A digit replaces what the part held after the caret: typing over a date overwrites it.
    auto& texte = parties_[static_cast<std::size_t>(i)];
    texte = texte.left(o) + c;
    avance_ = -1;
    if (!complete(i)) {
        return fin(i);
    }
    if (i == 2) {
        finie_ = true;
        return fin(i);
    }
    avance_ = i + 1;
    avancee_ = place(i + 1);
    return avancee_;
}

Position Saisiedate::separateur(Position p) {
    finie_ = false;
    if (avance_ >= 0 && p == avancee_) {
        return p; // the move it stands for is made; so is the rest of a separator like ". "
    }
    avance_ = -1;
    if (p.debut != p.fin) {
        return p;
    }
    const int i = partie(p);
    if (longueur(i) == 0) {
        return p;
    }
    if (i == 2) {
        finie_ = true;
        return p;
    }
    avance_ = i + 1;
    avancee_ = place(i + 1);
    return avancee_;
}

Position Saisiedate::retour(Position p) {
    finie_ = false;
    int i = -1;
    if (avance_ >= 0 && p == avancee_) {
        i = avance_ - 1;
    } else if (const auto [premiere, derniere] = couvertes(p); premiere >= 0) {
        vide(premiere, derniere);
        avance_ = -1;
        const int d = place(premiere).debut;
        return {d, d};
    } else {
        i = partie(p);
        const int o = std::clamp(p.debut - place(i).debut, 0, longueur(i));
        if (o > 0) {
            parties_[static_cast<std::size_t>(i)].remove(o - 1, 1);
            avance_ = -1;
            const int d = place(i).debut + o - 1;
            return {d, d};
        }
        --i;
    }
    avance_ = -1;
    if (i < 0) {
        return p;
    }
    auto& texte = parties_[static_cast<std::size_t>(i)];
    texte.chop(1);
    return fin(i);
}

Position Saisiedate::suppression(Position p) {
    finie_ = false;
    avance_ = -1;
    if (const auto [premiere, derniere] = couvertes(p); premiere >= 0) {
        vide(premiere, derniere);
        const int d = place(premiere).debut;
        return {d, d};
    }
    const int i = partie(p);
    const int o = p.debut - place(i).debut;
    if (o >= 0 && o < longueur(i)) {
        parties_[static_cast<std::size_t>(i)].remove(o, 1);
    }
    return {p.debut, p.debut};
}

std::array<int, 3> Saisiedate::valeurs() const {
    std::array<int, 3> v{};
    for (int i = 0; i < 3; ++i) {
        const Quantite q = quantites_[static_cast<std::size_t>(i)];
        int x = valeur(i);
        if (q == annee && longueur(i) <= 2) {
            x += x < 30 ? 2000 : 1900;
        }
        v[static_cast<std::size_t>(q)] = x;
    }
    return v;
}

Lecture Saisiedate::lecture() const {
    for (int i = 0; i < 3; ++i) {
        if (longueur(i) == 0) {
            return Lecture::incomplete;
        }
    }
    const auto [j, m, a] = valeurs();
    if (j < 1 || j > 31 || m < 1 || m > 12) {
        return Lecture::impossible;
    }
    if (a < 100) {
        return Lecture::hors;
    }
    return QDate::isValid(a, m, j) ? Lecture::date : Lecture::impossible;
}

std::optional<QDate> Saisiedate::date() const {
    if (lecture() != Lecture::date) {
        return std::nullopt;
    }
    const auto [j, m, a] = valeurs();
    return QDate(a, m, j);
}
