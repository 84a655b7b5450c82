#pragma once

// A date being typed into the picker, read as the whole date the user typed.
//
// The text is the format's separators around three parts (day, month and year in the format's
// order), each the digits shown or typed there. Typing into a part never looks at the other
// parts: a day is complete at two digits, or at one that no second digit could extend to a day
// (4 to 9), a month likewise (2 to 9), a year at four digits. A complete part moves the typing
// on to the next part, whole, so that the next digit replaces it; a separator typed then stands
// for that move. Only once the last part is complete, or the typing ends (the picker's
// business), is the date read, all three parts together.
//
// Positions are in UTF-16 units of the text, as QLineEdit gives them; a selection is
// [debut, fin), a caret has debut == fin.

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

struct Position {
    int debut = 0;
    int fin = 0;
    bool operator==(const Position&) const = default;
};

// What the parts read as, together.
enum class Lecture {
    date,       // a date of the picker's range
    incomplete, // a part is empty
    impossible, // no such day (31 April, 29 February of a common year, day 0, month 13)
    hors,       // a year below 100 (typed with three or four digits)
};

class Saisiedate {
  public:
    // The text shown in `format` (a Qt date format of a day, a month and a year of digits, d
    // or dd, M or MM, yyyy, in any order with any separators); nothing when the format has
    // another part, or the text does not follow it.
    static std::optional<Saisiedate> lis(const QString& format, const QString& texte);

    QString texte() const;
    // Where part `i` (0 to 2, in the format's order) stands in texte().
    Position place(int i) const;
    // The part a caret or a selection is in: the first part it covers, or the part after it.
    int partie(Position p) const;

    // A key, typed at `p`; each gives the position to show next. A digit, at the caret or over
    // the parts selected; a separator (any character but a letter or a digit); Backspace;
    // Delete.
    Position chiffre(QChar c, Position p);
    Position separateur(Position p);
    Position retour(Position p);
    Position suppression(Position p);

    // The last part has just been completed: the whole date has been typed.
    bool finie() const { return finie_; }

    // The three parts read together. A year of one or two digits is read as 2000 to 2029 for 0
    // to 29 and 1930 to 1999 for 30 to 99, the rule of the desktop's regional settings; with
    // three or four digits it is the year typed.
    Lecture lecture() const;
    std::optional<QDate> date() const;

  private:
    Saisiedate() = default;

    // Which quantity a part holds.
    enum Quantite { jour, mois, annee };

    // Day, month and year, the year's short forms read by the rule of lecture().
    std::array<int, 3> valeurs() const;
    int longueur(int i) const;
    bool complete(int i) const;
    int valeur(int i) const;
    Position fin(int i) const;
    // The parts a selection covers, first and last; none (-1) for a caret or separators only.
    std::pair<int, int> couvertes(Position p) const;
    void vide(int premiere, int derniere);

    QStringList litteraux_; // before each part, and after the last
    std::array<Quantite, 3> quantites_{};
    std::array<QString, 3> parties_;
    // The part the typing moved into by itself or on a separator, nothing typed there since:
    // Backspace then goes back into the part before, and a separator is the move already made.
    int avance_ = -1;
    Position avancee_; // where the move left the caret, to tell that nothing moved it since
    bool finie_ = false;
};

// The literal texts of a date format, one before each of its parts and one after the last:
// "dd/MM/yyyy" gives "", "/", "/", "". Quoted text ('de') counts as literal, '' as a quote.
QStringList separateursdate(const QString& format);
