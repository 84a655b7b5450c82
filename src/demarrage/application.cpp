#include "application.h"

#include "constantes.h"
#include "nombre.h"
#include "policebureau.h"
#include "protege.h"
#include "reglages.h"

#include <QEvent>
#include <QFont>

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    // QGuiApplication's setter leaves the desktop's fonts of particular kinds of widget alone.
    const QFont bureau = QGuiApplication::font();
    const QFont police = policebureau(bureau);
    if (police != bureau) {
        QGuiApplication::setFont(police);
    }
    suitreglages(*this);
}

void TApplication::nomme() {
    setApplicationName(QString::fromUtf16(titreapplication));
    setApplicationVersion(QStringLiteral(HALVORAN_VERSION));
    setDesktopFileName(QStringLiteral(HALVORAN_APPID));
}

bool TApplication::notify(QObject* receiver, QEvent* e) {
    try {
        return QApplication::notify(receiver, e);
    } catch (...) {
        // Takes no argument, so it has to run inside this handler, where the exception is still
        // the current one.
        protegeexception();
        return false;
    }
}

bool TApplication::event(QEvent* e) {
    if (e->type() == QEvent::LocaleChange) {
        // Guarded here so that a failure while reading the separator does not keep the event from
        // the base class.
        protege([] { lireseparateur(); });
    }
    return QApplication::event(e);
}
