#include "ouvrepage.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

constexpr QStringView prefixe = u"http://";
constexpr QStringView securise = u"https://";
// The longest address the program hands the desktop, prefix included, in UTF-16 units.
constexpr qsizetype longueurmax = 255;

// Only A to Z change: the rule must not depend on the locale's idea of letter case.
QString minuscules(const QString& texte) {
    QString copie = texte;
    for (QChar& c : copie) {
        if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() + (u'a' - u'A'));
        }
    }
    return copie;
}

} // namespace

bool ouvrepage(const QString& adresse) {
    const QString copie = minuscules(adresse);
    const bool complet = copie.contains(prefixe) || copie.startsWith(securise);
    const QString texte = complet ? adresse : prefixe.toString() + adresse;
    if (texte.size() > longueurmax) {
        return false;
    }
    const QUrl url(texte);
    if (!url.isValid()) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}
