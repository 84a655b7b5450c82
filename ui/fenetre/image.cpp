#include "image.h"

#include <QImageReader>

QImage lireimage(const QString& ressource, const char* format) {
    QImageReader lecteur(ressource, format);
    lecteur.setAutoDetectImageFormat(false);
    return lecteur.read();
}
