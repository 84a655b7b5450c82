// Text from outside reaching the eight fields: the clipboard (Shift+Insert, the context menu's
// "Coller"), the X11 selection (the middle button) and a drop all insert collage() of what
// they carry, so that a copied cell's final line break is not left invisible in the field.

#include "decli1.h"

#include "nombre.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

void insere(QLineEdit* champ, QClipboard::Mode mode) {
    const QString texte = collage(QGuiApplication::clipboard()->text(mode));
    // As Qt's own paste: nothing to do for nothing, unless it replaces a selection.
    if (!texte.isEmpty() || champ->hasSelectedText()) {
        champ->insert(texte);
    }
}

// Qt's menu for the field, its "Coller" made to paste as above.
void menu(QLineEdit* champ, const QContextMenuEvent* e) {
    QMenu* menu = champ->createStandardContextMenu();
    // The entry is known by what it is connected to, whatever the language of its text. Qt
    // 6.4 connects it by the slot's name, so only a disconnection by name undoes that.
    for (QAction* action : menu->actions()) {
        if (QObject::disconnect(action, &QAction::triggered, champ, &QLineEdit::paste) ||
            QObject::disconnect(action, SIGNAL(triggered()), champ, SLOT(paste()))) {
            QObject::connect(action, &QAction::triggered, champ,
                             [champ] { insere(champ, QClipboard::Clipboard); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

} // namespace

bool TForm1::colle(QLineEdit* champ, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
        if (static_cast<const QKeyEvent*>(e)->matches(QKeySequence::Paste)) {
            insere(champ, QClipboard::Clipboard);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        // Where the desktop has a selection, Qt pastes it on the middle button's release.
        if (static_cast<const QMouseEvent*>(e)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection() && !champ->isReadOnly()) {
            champ->deselect();
            insere(champ, QClipboard::Selection);
            return true;
        }
        return false;
    case QEvent::ContextMenu:
        menu(champ, static_cast<const QContextMenuEvent*>(e));
        return true;
    case QEvent::Drop: {
        // The field drops the event's text where the pointer is: hand it the text without its
        // line breaks. It comes back through the filter, and then passes unchanged.
        auto* depot = static_cast<QDropEvent*>(e);
        const QString texte = depot->mimeData()->text();
        const QString garde = collage(texte);
        if (garde == texte) {
            return false;
        }
        QMimeData donnees;
        donnees.setText(garde);
        QDropEvent sansfin(depot->position(), depot->possibleActions(), &donnees, depot->buttons(),
                           depot->modifiers());
        sansfin.setDropAction(depot->dropAction());
        QCoreApplication::sendEvent(champ, &sansfin);
        depot->setDropAction(sansfin.dropAction());
        depot->setAccepted(sansfin.isAccepted());
        return true;
    }
    default:
        return false;
    }
}
