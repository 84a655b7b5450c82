#include "cadre.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

namespace {

constexpr int retrait = 8; // caption's distance from the frame's left edge, pixels
constexpr int ecart = 2;   // border left out on each side of the caption, pixels

} // namespace

QRect Stylecadre::subControlRect(ComplexControl cc, const QStyleOptionComplex* option,
                                 SubControl sc, const QWidget* widget) const {
    const auto* cadre = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (cc != CC_GroupBox || !cadre) {
        return QProxyStyle::subControlRect(cc, option, sc, widget);
    }
    const int hauteur = cadre->text.isEmpty() ? 0 : cadre->fontMetrics.height();
    switch (sc) {
    case SC_GroupBoxLabel: {
        const int largeur = cadre->fontMetrics.horizontalAdvance(cadre->text);
        return {option->rect.left() + retrait, option->rect.top(), largeur, hauteur};
    }
    case SC_GroupBoxFrame:
        return option->rect.adjusted(0, std::max(hauteur / 2 - 1, 0), 0, 0);
    default:
        return QProxyStyle::subControlRect(cc, option, sc, widget);
    }
}

void Stylecadre::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* cadre = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (cc != CC_GroupBox || !cadre) {
        QProxyStyle::drawComplexControl(cc, option, painter, widget);
        return;
    }
    // An etched border first, then the caption on its own background, hiding the border
    // behind it and a little on either side, so that no letter touches the line. The caption
    // itself stays 8 px from the left edge.
    qDrawShadeRect(painter, subControlRect(cc, option, SC_GroupBoxFrame, widget), option->palette,
                   true, 1, 0);
    if (cadre->text.isEmpty()) {
        return;
    }
    const QRect texte = subControlRect(cc, option, SC_GroupBoxLabel, widget);
    painter->fillRect(texte.adjusted(-ecart, 0, ecart, 0), option->palette.window());
    drawItemText(painter, texte, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                 option->palette, option->state & State_Enabled, cadre->text, QPalette::WindowText);
}
