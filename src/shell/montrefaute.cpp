#include "montrefaute.h"

#include "boite.h"
#include "constantes.h"

QString textefaute(std::string_view message) {
    QString texte = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // The last UTF-16 unit decides: beyond ASCII, even a low surrogate, it is above 0x2E.
    if (!texte.isEmpty() && texte.back().unicode() > u'.') {
        texte += u'.';
    }
    return texte;
}

void montrefaute(const Fault& fault) {
    montreboite(
        {textefaute(fault.message()), QString::fromUtf16(titreapplication), QMessageBox::Critical});
}
