#pragma once

// The declination through a year as a picture: days across, degrees up, the days whose right
// ascension faults marked, the two solstices labelled, titles in French. Drawn with Qt's
// painter; texts need a QGuiApplication (the offscreen platform will do), never a screen.
//
// Geometry, in pixels of the 1280 x 720 picture (the SVG's user units too):
//   the plot area spans x 90 to 1240 and y 90 to 630;
//   day j of the year (0 for 1 January, n days in the year) is drawn at x = 90 + (j + 0.5) *
//   1150 / n;
//   a declination of d degrees at y = 90 + (25 - d) * 10.8: 25 degrees at the top of the area,
//   -25 at its bottom.
// Colours: the ground white, the curve `encrecourbe`, a fault day's mark `encrefaute` (a disc
// of radius 6 on the curve), the solstices' marks black.

#include <QByteArray>
#include <QColor>
#include <QImage>

inline constexpr int largeurdessin = 1280;
inline constexpr int hauteurdessin = 720;
inline const QColor encrecourbe{0, 70, 180};
inline const QColor encrefaute{210, 0, 0};

// The year `annee` (100 to 9999) in a picture of largeurdessin x hauteurdessin pixels.
QImage imageannee(int annee);
// The same as a PNG file's bytes, and as an SVG file's (with its title and description).
QByteArray pngannee(int annee);
QByteArray svgannee(int annee);
