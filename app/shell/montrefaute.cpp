#include "montrefaute.h"

#include "boite.h"
#include "reglages.h"

QString textefaute(std::string_view message) {
    QString texte = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // Any character outside ASCII is above 0x2E both as a UTF-16 unit and in code page 1252, so
    // the last UTF-16 unit decides exactly as the code page 1252 byte would.
    if (!texte.isEmpty() && texte.back().unicode() > u'.') {
        texte += u'.';
    }
    return texte;
}

void montrefaute(const Fault& fault) {
    montreboite(
        {textefaute(fault.message()), QString::fromUtf16(titreapplication), QMessageBox::Critical});
}
