#include "champdate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The letters that make a part of a Qt date or time format, a run of one of them a part.
bool lettrepartie(QChar c) {
    return QStringView(u"dMyhHmszaApPt").contains(c);
}

} // namespace

QStringList separateursdate(const QString& format) {
    QStringList litteraux{QString()};
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            // Quoted text up to the next lone quote; '' is a quote, inside or outside.
            if (i + 1 < format.size() && format.at(i + 1) == u'\'') {
                litteraux.back() += u'\'';
                i += 2;
                continue;
            }
            for (++i; i < format.size(); ++i) {
                if (format.at(i) != u'\'') {
                    litteraux.back() += format.at(i);
                } else if (i + 1 < format.size() && format.at(i + 1) == u'\'') {
                    litteraux.back() += u'\'';
                    ++i;
                } else {
                    break;
                }
            }
            ++i;
        } else if (lettrepartie(c)) {
            while (i < format.size() && format.at(i) == c) {
                ++i;
            }
            litteraux.append(QString());
        } else {
            litteraux.back() += c;
            ++i;
        }
    }
    return litteraux;
}

Champdate::Champdate(QWidget* parent)
    : QDateEdit(parent) {
    // The wheel must not take the focus: over a picker the user is not typing into, it scrolls
    // the view instead of changing the date.
    setFocusPolicy(Qt::StrongFocus);
}

bool Champdate::separateur(const QString& texte, int section) const {
    if (texte.isEmpty()) {
        return false;
    }
    for (const QChar c : texte) {
        if (c.isLetterOrNumber() || !c.isPrint()) {
            return false;
        }
    }
    const QStringList litteraux = separateursdate(displayFormat());
    return section >= 0 && section < litteraux.size() && litteraux.at(section).contains(texte);
}

// Back to the end of part `section`, with nothing selected, as if its last digit had just been
// typed.
void Champdate::reculer(int section) {
    setSelectedSection(sectionAt(section));
    QLineEdit* champ = lineEdit();
    champ->setCursorPosition(std::max(champ->selectionStart(), champ->selectionEnd()));
}

namespace {

// Keys that only change what the next key types (Shift for the digits of a French keyboard).
bool modificatrice(int touche) {
    switch (touche) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

} // namespace

void Champdate::keyPressEvent(QKeyEvent* e) {
    if (modificatrice(e->key())) {
        QDateEdit::keyPressEvent(e);
        return;
    }
    const int section = currentSectionIndex();
    const bool simple = !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (simple && avance_ >= 0 && avance_ == section) {
        if (separateur(e->text(), section)) {
            // The move it stands for is made. Still waiting: a separator of several characters
            // ("yy. M. d." has ". ") is typed whole.
            e->accept();
            return;
        }
        if (e->key() == Qt::Key_Backspace && section > 0) {
            reculer(section - 1);
        }
    }
    QDateEdit::keyPressEvent(e);
    const QString texte = e->text();
    const bool tape = simple && !texte.isEmpty() && texte.front().isPrint();
    avance_ = tape && currentSectionIndex() != section ? currentSectionIndex() : -1;
}

void Champdate::mousePressEvent(QMouseEvent* e) {
    avance_ = -1;
    QDateEdit::mousePressEvent(e);
}

void Champdate::focusOutEvent(QFocusEvent* e) {
    avance_ = -1;
    QDateEdit::focusOutEvent(e);
}

void Champdate::wheelEvent(QWheelEvent* e) {
    if (!hasFocus()) {
        e->ignore();
        return;
    }
    QDateEdit::wheelEvent(e);
}
