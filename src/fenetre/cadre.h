#pragma once

// How the window's frames are drawn: the caption 8 px from the left edge on an opaque
// background, over the border, whose top line lies half the caption's height less one pixel
// below the frame's top edge and stops 2 px short of the caption on each side. The rest
// follows the desktop's style.

#include <QProxyStyle>

class Stylecadre : public QProxyStyle {
  public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* option, SubControl sc,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};
