#pragma once

// The program's own pictures, read from its resources.

#include <QImage>
#include <QString>

// The picture at `ressource` (":/MAINICON", ":/tolvex"), in `format` ("png", "bmp"), read by
// Qt's built-in reader of that format alone: left free to guess, Qt would load every image
// format plugin installed to ask each of them first. A null image when it cannot be read.
QImage lireimage(const QString& ressource, const char* format);
