#include "image.h"

#include <QResource>

QImage lireimage(const QString& ressource, QSize taille) {
    const QResource r(ressource);
    const QByteArray pixels = r.uncompressedData();
    const qsizetype ligne = qsizetype{taille.width()} * 3;
    if (taille.isEmpty() || pixels.size() != ligne * taille.height()) {
        return {};
    }
    // The converted copy owns its pixels; the view on `pixels` does not outlive them.
    return QImage(reinterpret_cast<const uchar*>(pixels.constData()), taille.width(),
                  taille.height(), ligne, QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}
