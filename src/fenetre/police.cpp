#include "police.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <array>

namespace {

constexpr std::array hauteurs = {11, 13, 16};

// Whether `face` is drawn as itself at every height. Where Windows has the bitmap face "MS Sans
// Serif" (sserife.fon), Qt 6.8 lists it (through GDI: DirectWrite draws no bitmap face) under
// the strikes' cell heights, 13, 16 and 20 px, but asks GDI for those as em heights: 11 px comes
// out as the 13-px strike, "Hello 123" 56 px wide instead of 45 (measured with Wine's copy of
// the face). The check turns the window to the scalable twin there rather than to a face one
// size too large.
bool exacte(const QString& face) {
    if (!QFontDatabase::hasFamily(face)) {
        return false;
    }
    for (const int pixels : hauteurs) {
        QFont f(face);
        f.setPixelSize(pixels);
        const QFontInfo vue(f);
        if (vue.pixelSize() != pixels || vue.family().compare(face, Qt::CaseInsensitive) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

const QStringList& faces() {
    static const QStringList f = {QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Microsoft Sans Serif"),
                                  QStringLiteral("Liberation Sans")};
    return f;
}

QString premiereexacte(const QStringList& candidates) {
    for (const QString& face : candidates) {
        if (exacte(face)) {
            return face;
        }
    }
    return {};
}

const QString& famille() {
    // Asked for by name, a missing face makes fontconfig sort every installed font for a
    // fallback; the database's list of families, loaded anyway, answers without that.
    static const QString f = [] {
        QString face = premiereexacte(faces());
        if (face.isEmpty()) {
            QFont generique;
            generique.setStyleHint(QFont::SansSerif);
            face = QFontInfo(generique).family();
        }
        return face;
    }();
    return f;
}

QFont police(int pixels) {
    QFont f(famille());
    f.setPixelSize(pixels);
    return f;
}
