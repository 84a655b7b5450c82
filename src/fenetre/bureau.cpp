// The window on the desktop: where it opens and how large, its size once the desktop's border
// (title bar and edges) is known, and the first focus.

#include "decli1.h"

#include "place.h"

#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// The designed outer position and size, border included, and the client size when no border is
// reported.
constexpr QPoint positionexterieure(211, 109);
constexpr QSize tailleexterieure(472, 394);
constexpr QSize tailleclient(464, 367);

} // namespace

QSize TForm1::tailleinterieure(QSize bordure) {
    // A title bar taller than the designed one must not eat into the controls.
    return (tailleexterieure - bordure).expandedTo(tailleclient);
}

void TForm1::placeinitiale() {
    // The border is not known yet: placed as if it had the designed outer size.
    const QRect disponible = screen()->availableGeometry();
    move(place(positionexterieure, tailleexterieure, disponible));
    resize(taille(tailleclient, QSize(0, 0), disponible));
}

bool TForm1::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::Show:
        // The desktop's border is known only once the window is on screen.
        QTimer::singleShot(0, this, [this] { ajustebordure(); });
        break;
    case QEvent::WindowActivate:
        ajustebordure();
        if (!active_) {
            active_ = true;
            Calcul->setFocus(Qt::ActiveWindowFocusReason);
        }
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void TForm1::ajustebordure() {
    if (bordureajustee_ || isMaximized() || isMinimized() || isFullScreen()) {
        return;
    }
    const QSize bordure = frameGeometry().size() - geometry().size();
    if (bordure.width() > 0 || bordure.height() > 0) {
        bordureajustee_ = true;
        const QRect disponible = screen()->availableGeometry();
        const QSize interieur = taille(tailleinterieure(bordure), bordure, disponible);
        resize(interieur);
        // With its real border the window may still overhang a small screen.
        const QSize exterieure = interieur + bordure;
        if (!disponible.contains(QRect(pos(), exterieure))) {
            move(place(positionexterieure, exterieure, disponible));
        }
    }
}
