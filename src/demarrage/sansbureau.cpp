#include "sansbureau.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

// Written on standard error; UTF-8.
constexpr char textesansbureau[] =
    "Halvoran : aucun bureau n'a pu être joint ; la fenêtre ne peut pas s'ouvrir.\n";

QtMessageHandler precedent = nullptr;

void message(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (type == QtFatalMsg) {
        std::fputs(textesansbureau, stderr);
        std::fflush(nullptr);
        // The application object is half built: nothing of it may run on the way out.
        std::_Exit(EXIT_FAILURE);
    }
    if (precedent) {
        precedent(type, contexte, texte);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, contexte, texte)));
    }
}

} // namespace

Gardebureau::Gardebureau() {
    precedent = qInstallMessageHandler(message);
}

Gardebureau::~Gardebureau() {
    qInstallMessageHandler(precedent);
    precedent = nullptr;
}
