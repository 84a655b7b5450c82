#pragma once

// Where a window opens on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner, in logical pixels, of a window of outer size `exterieure` (frame
// included) that the layout puts at `voulue`, within the screen's available area `disponible`
// (both in the same logical pixels): on each axis the designed coordinate where the window
// fits there, otherwise the nearest one at which it fits, and the area's first pixel when the
// window is larger than the area.
QPoint place(QPoint voulue, QSize exterieure, const QRect& disponible);

// The client size, in logical pixels, of a window that wants the client size `voulue` and has
// a desktop border of `bordure` (outer size less client size; 0 x 0 when not known): `voulue`
// where the outer window fits in `disponible`, otherwise as much as fits on each axis, so that
// the window never opens larger than the screen and its scroll bars show the rest.
QSize taille(QSize voulue, QSize bordure, const QRect& disponible);
