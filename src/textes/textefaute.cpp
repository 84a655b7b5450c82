#include "textefaute.h"

QString textefaute(std::string_view message) {
    QString texte = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // The last UTF-16 unit decides: beyond ASCII, even a low surrogate, it is above 0x2E.
    if (!texte.isEmpty() && texte.back().unicode() > u'.') {
        texte += u'.';
    }
    return texte;
}
