// The events of the controls that Qt hands the window first: lie installs the window as the
// filter of the fields, the picker and the logo; each kind has its part (filtrechamp,
// filtredate, filtrelogo), and the popup's own events go to filtrecalendrier.

#include "decli1.h"

#include "nombre.h"
#include "protege.h"

#include <QApplication>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>

#include <utility>

void TForm1::lie(QWidget* controle, void (TForm1::*gestion)(QObject*)) {
    if (auto* champ = qobject_cast<QLineEdit*>(controle)) {
        champ->installEventFilter(this);
        return;
    }
    if (!gestion) {
        return;
    }
    if (auto* bouton = qobject_cast<QPushButton*>(controle)) {
        ::relie(bouton, &QPushButton::clicked, this,
                [this, bouton, gestion](bool) { (this->*gestion)(bouton); });
    } else if (auto* date = qobject_cast<QDateEdit*>(controle)) {
        if (auto* champ = qobject_cast<Champdate*>(date)) {
            ::relie(champ, &Champdate::refus, this,
                    [this](Lecture raison, const QString& tape) { refusedate(raison, tape); });
        }
        // The calendar itself is built by preparecalendrier, when first needed.
        gestions_.insert(date, gestion);
        date->installEventFilter(this);
        for (auto* interne : date->findChildren<QLineEdit*>()) {
            interne->installEventFilter(this);
        }
    } else {
        controle->installEventFilter(this);
        gestions_.insert(controle, gestion);
    }
}

bool TForm1::eventFilter(QObject* objet, QEvent* e) {
    // The popup is also the picker's child: its keys and presses go on to filtredate.
    if (objet == calendrier_) {
        filtrecalendrier(e);
    }
    if (objet == Image1) {
        filtrelogo(e);
        return false;
    }
    if (objet == datepick || objet->parent() == datepick) {
        return filtredate(e);
    }
    if (qobject_cast<QLineEdit*>(objet)) {
        return filtrechamp(objet, e);
    }
    return false;
}

// The eight fields: the key filter, for key presses and for composed text alike; then what
// is pasted or dropped.
bool TForm1::filtrechamp(QObject* champ, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
        return touche(champ, e) || colle(static_cast<QLineEdit*>(champ), e);
    case QEvent::InputMethod:
        return compose(champ, e);
    default:
        return colle(static_cast<QLineEdit*>(champ), e);
    }
}

// The picker and its own field: F4 and Alt+Down open the calendar, Tab leaves the picker, a
// press builds the calendar.
bool TForm1::filtredate(QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool f4 = k->key() == Qt::Key_F4 && k->modifiers() == Qt::NoModifier;
        const bool altbas = k->key() == Qt::Key_Down && k->modifiers() == Qt::AltModifier;
        if (f4 || altbas) {
            ouvrecalendrier();
            return true;
        }
        return tabulation(k);
    }
    case QEvent::MouseButtonPress:
        preparecalendrier();
        return false;
    default:
        return false;
    }
}

// Qt moves between the date's sections on Tab; the window's Tab order goes on instead.
bool TForm1::tabulation(const QKeyEvent* k) {
    const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
    if (!tab || k->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
        return false;
    }
    focusNextPrevChild(k->key() == Qt::Key_Tab);
    // As the scroll area does for the other Tab steps.
    if (QWidget* suivant = QApplication::focusWidget()) {
        defilement->ensureWidgetVisible(suivant);
    }
    return true;
}

// The logo: a left press, then its release inside the picture, is a click.
void TForm1::filtrelogo(QEvent* e) {
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease) {
        return;
    }
    const auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() != Qt::LeftButton) {
        return;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        pressionlogo_ = true;
        return;
    }
    const bool dedans = Image1->rect().contains(m->position().toPoint());
    if (std::exchange(pressionlogo_, false) && dedans) {
        const auto gestion = gestions_.value(Image1);
        protege([this, gestion] { (this->*gestion)(Image1); });
    }
}

// The character a key press hands the key filter: Ctrl with a letter is that letter's control
// character (Ctrl+V is 0x16), the keypad's decimal key the separator, any other key the first
// character it types; Tab, Delete and keys that type nothing go to the field untouched. Made
// from the key rather than the event's text, so that a real X11 server (Delete 0x7f, Ctrl+V
// 0x16) and Qt Test (Delete empty, Ctrl+V "v") give the same.
bool TForm1::touche(QObject* champ, QEvent* e) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const int code = k->key();
    if (code == Qt::Key_Tab || code == Qt::Key_Backtab || code == Qt::Key_Delete) {
        return false;
    }
    const Qt::KeyboardModifiers mods = k->modifiers();
    // The keypad's decimal key means the decimal separator, whatever its layout gives ("." on
    // a French keypad, "," on a German one); the main keyboard's keys keep their character.
    const bool pave = (mods & Qt::KeypadModifier) &&
                      !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                      (code == Qt::Key_Period || code == Qt::Key_Comma);
    QChar Key;
    if ((mods & Qt::ControlModifier) && code >= Qt::Key_A && code <= Qt::Key_Z) {
        Key = QChar(static_cast<char16_t>(code - 64));
    } else if (pave) {
        Key = separateurdecimal;
    } else if (!k->text().isEmpty()) {
        Key = k->text().front();
    } else {
        return false;
    }
    protege([&] { onkeypress1(champ, Key); });
    if (Key.isNull()) {
        return true;
    }
    if (pave && k->text() != QString(Key)) {
        // The field inserts the event's text: hand it one that carries the separator. It comes
        // back through this filter and then passes unchanged.
        QKeyEvent separateur(QEvent::KeyPress, code, mods, QString(Key), k->isAutoRepeat(),
                             static_cast<quint16>(k->count()));
        QCoreApplication::sendEvent(champ, &separateur);
        return true;
    }
    return false;
}

// Dead keys, compose sequences and input methods hand the field a commit string instead of key
// presses (dead_circumflex then e commits "ê"): each of its characters passes the same filter.
// The input method stays on, so what it composes is what the keys produce; the raw keys of a
// sequence never reach the field as digits.
bool TForm1::compose(QObject* champ, QEvent* e) {
    const auto* m = static_cast<QInputMethodEvent*>(e);
    const QString commis = m->commitString();
    QString garde;
    for (QChar Key : commis) {
        protege([&] { onkeypress1(champ, Key); });
        if (!Key.isNull()) {
            garde += Key;
        }
    }
    if (garde == commis) {
        return false;
    }
    // The pre-edit text is the input method's display, not typed text: it goes on as sent. A
    // commit dropped whole replaces nothing around the cursor either.
    QInputMethodEvent filtre(m->preeditString(), m->attributes());
    if (garde.isEmpty()) {
        filtre.setCommitString(QString());
    } else {
        filtre.setCommitString(garde, m->replacementStart(), m->replacementLength());
    }
    QCoreApplication::sendEvent(champ, &filtre);
    return true;
}
