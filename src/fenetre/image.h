#pragma once

// The program's own pictures, read from its resources.

#include <QImage>
#include <QSize>
#include <QString>

// The picture at `ressource` (":/MAINICON", ":/tolvex"): its pixels as they are, `taille`
// pixels, 8-bit red, green and blue in rows from the top, with no header; made by
// src/ressources/dessine.sh. Going through QImageReader instead would make Qt read every image
// format plugin installed before its own handlers. An RGB32 image, or a null one when the
// resource is absent or not of that size.
QImage lireimage(const QString& ressource, QSize taille);

// The program's two pictures: where they are in the resources and their size in pixels.
struct Imageressource {
    const char16_t* nom;
    QSize taille;
};
// The window's icon, 16 colours; the logo, 24 bits per pixel.
inline constexpr Imageressource imageicone{u":/MAINICON", {32, 32}};
inline constexpr Imageressource imagelogo{u":/tolvex", {46, 45}};

inline QImage lireimage(const Imageressource& image) {
    return lireimage(QString::fromUtf16(image.nom), image.taille);
}
