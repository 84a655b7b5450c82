#pragma once

// The program's own pictures, read from its resources.

#include <QImage>
#include <QSize>
#include <QString>

// The picture at `ressource` (":/MAINICON", ":/tolvex"): its pixels as they are, `taille`
// pixels, 8-bit red, green and blue in rows from the top, with no header; made by
// resources/dessine.sh. Going through QImageReader instead would make Qt read every image
// format plugin installed before its own handlers. An RGB32 image, or a null one when the
// resource is absent or not of that size.
QImage lireimage(const QString& ressource, QSize taille);
