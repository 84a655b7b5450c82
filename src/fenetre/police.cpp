#include "police.h"

#include <QFontDatabase>

const QString& famille() {
    static const QString f = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                 ? QStringLiteral("MS Sans Serif")
                                 : QStringLiteral("Liberation Sans");
    return f;
}

QFont police(int pixels) {
    QFont f(famille());
    f.setPixelSize(pixels);
    return f;
}
