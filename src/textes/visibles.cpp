#include "visibles.h"

#include <QChar>

namespace {

// Default-ignorable characters that are no format characters: they show nothing either.
bool ignorable(char32_t c) {
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || c == 0x2065 || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) ||
           (c >= 0xE0000 && c <= 0xE0FFF);
}

} // namespace

bool invisible(char32_t c) {
    if (c >= 0x20 && c < 0x7F) {
        return false; // printable ASCII, most of any text: first, and quick
    }
    if (c <= 0x9F) {
        return true; // C0, DEL, C1
    }
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
        return true;
    default:
        return ignorable(c);
    }
}

QString ecritinvisible(char32_t c) {
    switch (c) {
    case u'\t':
        return QStringLiteral("[tabulation]");
    case u'\n':
        return QStringLiteral("[saut de ligne]");
    case u'\r':
        return QStringLiteral("[retour chariot]");
    default:
        return QStringLiteral("[U+") + QString::number(c, 16).toUpper().rightJustified(4, u'0') +
               u']';
    }
}

QString visible(const QString& texte) {
    QString v;
    v.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size();) {
        const QChar c = texte.at(i);
        const bool paire =
            c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate();
        const char32_t code = paire ? QChar::surrogateToUcs4(c, texte.at(i + 1)) : c.unicode();
        const qsizetype taille = paire ? 2 : 1;
        if (invisible(code)) {
            v += ecritinvisible(code);
        } else {
            v += QStringView(texte).sliced(i, taille);
        }
        i += taille;
    }
    return v;
}
