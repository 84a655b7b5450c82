#pragma once

// The window's date picker: Qt's date editor, typed into as people type a date.
//
// Qt moves on to the next part of the date by itself once a part is complete ("29" for the
// day), and moves once more on a separator typed then, so that "29/04/2003" would end as
// 29/12/0420. Here the separator that the user types after a part Qt completed stands for the
// move Qt already made. Backspace right after such a move goes back into the completed part and
// erases its last digit. The wheel changes the date only when the picker has the focus;
// otherwise it goes on to the view, which scrolls.

#include <QDateEdit>
#include <QString>
#include <QStringList>

class QKeyEvent;
class QWheelEvent;

class Champdate : public QDateEdit {
    Q_OBJECT

  public:
    explicit Champdate(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    // Whether `texte` belongs to the separator written before part `section` of the display
    // format.
    bool separateur(const QString& texte, int section) const;
    void reculer(int section);

    // The part Qt moved into on the last key typed, nothing typed into it since; -1 otherwise.
    int avance_ = -1;
};

// The literal texts of a date format, one before each of its parts and one after the last:
// "dd/MM/yyyy" gives "", "/", "/", "". Quoted text ('de') counts as literal, '' as a quote.
QStringList separateursdate(const QString& format);
