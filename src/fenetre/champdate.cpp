#include "champdate.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>
#include <QWheelEvent>

#include <utility>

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

// A key that types its text rather than a shortcut: no modifier but Shift or the keypad's, or
// AltGr, which Windows reports as Ctrl+Alt.
bool ecrit(const QKeyEvent* e) {
    const Qt::KeyboardModifiers m =
        e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return m == Qt::NoModifier || m == (Qt::ControlModifier | Qt::AltModifier);
}

bool souris(QEvent::Type t) {
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
           t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove;
}

} // namespace

Champdate::Champdate(QWidget* parent)
    : QDateEdit(parent) {
    // The wheel must not take the focus: over a picker the user is not typing into, it scrolls
    // the view instead of changing the date.
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->installEventFilter(this);
}

Position Champdate::position() const {
    const QLineEdit* champ = lineEdit();
    if (champ->hasSelectedText()) {
        return {champ->selectionStart(), champ->selectionEnd()};
    }
    return {champ->cursorPosition(), champ->cursorPosition()};
}

// Qt's editor is kept out of the typing: it would read the half-typed text as a date.
void Champdate::montre(Position p) {
    QLineEdit* champ = lineEdit();
    const QSignalBlocker garde(champ);
    // Qt's validator checks even a text set, and would clamp a provisional day (30 February).
    const QValidator* validateur = champ->validator();
    champ->setValidator(nullptr);
    champ->setText(frappe_->texte());
    champ->setValidator(validateur);
    if (p.debut == p.fin) {
        champ->setCursorPosition(p.debut);
    } else {
        champ->setSelection(p.debut, p.fin - p.debut);
    }
}

void Champdate::rend(int i, bool selection) {
    QLineEdit* champ = lineEdit();
    const QString texte = textFromDateTime(dateTime());
    {
        const QSignalBlocker garde(champ);
        champ->setText(texte);
    }
    interpretText(); // Qt reads its parts from the text again, for its arrows and wheel
    const auto s = Saisiedate::lis(displayFormat(), texte);
    if (!s) {
        return;
    }
    const Position q = s->place(i);
    setCurrentSectionIndex(i);
    if (selection) {
        champ->setSelection(q.debut, q.fin - q.debut);
    } else {
        champ->setCursorPosition(q.fin);
    }
}

template <class Change>
bool Champdate::change(Change&& faire) {
    if (!frappe_) {
        frappe_ = Saisiedate::lis(displayFormat(), lineEdit()->text());
        if (!frappe_) {
            return false; // a format of other parts: Qt's own typing
        }
        debut_ = date();
    }
    const Position p = std::forward<Change>(faire)(*frappe_, position());
    montre(p);
    if (const auto d = frappe_->date(); d && *d != date()) {
        // The date shown is always the picker's date; setting it rewrites the text in Qt's way.
        setDate(*d);
        montre(p);
    }
    if (frappe_->finie()) {
        termine();
    }
    return true;
}

bool Champdate::tape(QChar c) {
    if (c.isDigit()) {
        const QChar chiffre(u'0' + c.digitValue());
        return change([chiffre](Saisiedate& s, Position p) { return s.chiffre(chiffre, p); });
    }
    if (c.isPrint() && !c.isLetterOrNumber()) {
        return change([](Saisiedate& s, Position p) { return s.separateur(p); });
    }
    return false;
}

void Champdate::tapetexte(const QString& texte) {
    for (const QChar c : texte) {
        tape(c);
    }
}

void Champdate::retablit() {
    setDate(debut_);
    rend(0, true);
}

bool Champdate::termine() {
    if (!frappe_) {
        return true;
    }
    const Saisiedate s = *std::exchange(frappe_, std::nullopt);
    const int i = s.partie(position());
    if (const auto d = s.date()) {
        setDate(*d);
        rend(i, false);
        return true;
    }
    retablit();
    emit refus(s.lecture(), s.texte());
    return false;
}

bool Champdate::clavier(QKeyEvent* e) {
    if (modificatrice(e->key())) {
        return false;
    }
    if (e->matches(QKeySequence::Paste)) {
        // A spreadsheet's cell ends with a line break: only digits and separators are typed,
        // at the caret or over the selection.
        tapetexte(QGuiApplication::clipboard()->text());
        return true;
    }
    const QString texte = e->text();
    if (ecrit(e) && texte.size() == 1 && tape(texte.front())) {
        return true;
    }
    const bool simple = !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (simple && e->key() == Qt::Key_Backspace) {
        return change([](Saisiedate& s, Position p) { return s.retour(p); });
    }
    if (simple && e->key() == Qt::Key_Delete) {
        return change([](Saisiedate& s, Position p) { return s.suppression(p); });
    }
    if (!frappe_) {
        return false; // Qt's own keys: arrows, Home, End, PageUp, PageDown, Ctrl+A, Return
    }
    if (deplace(e)) {
        return true;
    }
    if (e->matches(QKeySequence::Copy)) {
        lineEdit()->copy();
        return true;
    }
    if (e->matches(QKeySequence::Cut)) {
        lineEdit()->copy();
        change([](Saisiedate& s, Position p) { return s.suppression(p); });
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Escape:
        // The typing given up: the date from before it.
        frappe_.reset();
        retablit();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The typed date first; Qt then steps from it, or takes Return.
        return !termine();
    default:
        return true; // letters and the rest change nothing while typing
    }
}

bool Champdate::deplace(QKeyEvent* e) {
    QLineEdit* champ = lineEdit();
    const bool marque = e->modifiers() & Qt::ShiftModifier;
    const bool mot = e->modifiers() & Qt::ControlModifier;
    const QSignalBlocker garde(champ);
    if (e->matches(QKeySequence::SelectAll)) {
        champ->selectAll();
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Home:
        champ->home(marque);
        return true;
    case Qt::Key_End:
        champ->end(marque);
        return true;
    case Qt::Key_Left:
        mot ? champ->cursorWordBackward(marque) : champ->cursorBackward(marque);
        return true;
    case Qt::Key_Right:
        mot ? champ->cursorWordForward(marque) : champ->cursorForward(marque);
        return true;
    default:
        return false;
    }
}

void Champdate::keyPressEvent(QKeyEvent* e) {
    if (clavier(e)) {
        e->accept();
        return;
    }
    QDateEdit::keyPressEvent(e);
}

// Dead keys and input methods hand over a commit string instead of key presses.
void Champdate::inputMethodEvent(QInputMethodEvent* e) {
    tapetexte(e->commitString());
    e->accept();
}

bool Champdate::eventFilter(QObject* objet, QEvent* e) {
    if (objet != lineEdit()) {
        return QDateEdit::eventFilter(objet, e);
    }
    const bool milieu =
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton;
    if (milieu && QGuiApplication::clipboard()->supportsSelection()) {
        // The X11 selection pasted with the middle button is a date typed over the whole date,
        // as Ctrl+V types the clipboard: never text that the field would take raw.
        if (e->type() == QEvent::MouseButtonRelease && isEnabled()) {
            {
                const QSignalBlocker garde(lineEdit());
                lineEdit()->selectAll();
            }
            tapetexte(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // After the field's own handling of the release.
        QTimer::singleShot(0, this, [this] { selectionneclic(); });
    }
    if (frappe_ && souris(e->type())) {
        // The caret moves as the field moves it, without Qt's editor reading the typing.
        const QSignalBlocker garde(lineEdit());
        static_cast<QObject*>(lineEdit())->event(e);
        return true;
    }
    return false;
}

// A click leaves the caret inside the day, month or year: that part is selected, so that
// typing replaces it. A drag or a double click keeps the selection it made.
void Champdate::selectionneclic() {
    QLineEdit* champ = lineEdit();
    if (champ->hasSelectedText()) {
        return;
    }
    if (!frappe_) {
        setSelectedSection(currentSection());
        return;
    }
    const Position q = frappe_->place(frappe_->partie(position()));
    const QSignalBlocker garde(champ);
    champ->setSelection(q.debut, q.fin - q.debut);
}

// A press on the arrow opens the calendar on the typed date, or not at all.
void Champdate::mousePressEvent(QMouseEvent* e) {
    if (!termine()) {
        e->accept();
        return;
    }
    QDateEdit::mousePressEvent(e);
}

void Champdate::contextMenuEvent(QContextMenuEvent* e) {
    if (!termine()) {
        return;
    }
    QDateEdit::contextMenuEvent(e);
}

void Champdate::focusOutEvent(QFocusEvent* e) {
    if (frappe_ && e->reason() == Qt::ActiveWindowFocusReason) {
        // Another window for a moment: the typing waits. Qt's editor would write the date
        // over it.
        suspendue_ = position();
        {
            const QSignalBlocker garde(lineEdit());
            static_cast<QObject*>(lineEdit())->event(e);
        }
        QWidget::focusOutEvent(e);
        return;
    }
    termine();
    QDateEdit::focusOutEvent(e);
}

void Champdate::focusInEvent(QFocusEvent* e) {
    QDateEdit::focusInEvent(e);
    if (frappe_) {
        montre(suspendue_);
    }
}

void Champdate::wheelEvent(QWheelEvent* e) {
    if (!hasFocus()) {
        e->ignore();
        return;
    }
    if (!termine()) {
        e->accept();
        return;
    }
    QDateEdit::wheelEvent(e);
}
