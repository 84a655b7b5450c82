#pragma once

// The window's date picker: Qt's date editor, with the typing read as the whole date typed.
//
// Qt's editor checks each part against the parts still shown: a day is clamped to the month
// shown before (31 becomes 30), and a part it refuses shifts every later key. Here the digits,
// separators, Backspace and Delete go to a Saisiedate instead, which keeps each part as typed.
// Whenever the text reads as a date, that is the picker's date; the typing ends when the last
// part is complete, or on Return, Calcul, the calendar, the arrows, the wheel or when the
// picker loses the focus. A text that is then not a date is refused: the date from before the
// typing comes back whole, and refus says why. Outside typing, the arrows, PageUp and PageDown
// and the calendar are Qt's. The wheel changes the date only when the picker has the focus;
// otherwise it goes on to the view, which scrolls.

#include "saisiedate.h"

#include <QDateEdit>
#include <QString>

#include <optional>

class QKeyEvent;
class QWheelEvent;

class Champdate : public QDateEdit {
    Q_OBJECT

  public:
    explicit Champdate(QWidget* parent = nullptr);

    // Ends the typing, if any. False when the text typed was not a date: it was refused.
    bool termine();

  signals:
    // The typing ended on `tape`, which reads as `raison` (never Lecture::date); the picker is
    // back on the date from before it.
    void refus(Lecture raison, const QString& tape);

  protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    // One character typed: a digit or a separator; false for any other.
    bool tape(QChar c);
    // Each character of a paste or a composed text typed in turn; others are dropped.
    void tapetexte(const QString& texte);
    // Back to the date from before the typing, its first part selected.
    void retablit();
    // One change of the typing at the caret or selection, then shown; false when the format
    // is not one that Saisiedate reads.
    template <class Change>
    bool change(Change&& faire);
    Position position() const;
    // The typing's text shown, with the caret or selection `p`.
    void montre(Position p);
    // The picker's date shown as Qt writes it, the caret at the end of part `i` or the part
    // selected; Qt's own idea of the current part follows.
    void rend(int i, bool selection);
    // A click that left a caret: the part under it selected, so that typing replaces it.
    void selectionneclic();
    // A key, while typing or starting it: true when it was taken.
    bool clavier(QKeyEvent* e);
    // Home, End, the arrows and Ctrl+A while typing: only the caret moves.
    bool deplace(QKeyEvent* e);

    std::optional<Saisiedate> frappe_;
    QDate debut_;          // the date when the typing started
    Position suspendue_{}; // where the typing stood when the window lost the focus
};
