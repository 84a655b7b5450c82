#include "place.h"

#include <algorithm>

namespace {

int axe(int voulue, int taille, int debut, int longueur) {
    const int dernier = debut + longueur - taille; // the last start at which the window fits
    return std::max(debut, std::min(voulue, dernier));
}

} // namespace

QPoint place(QPoint voulue, QSize exterieure, const QRect& disponible) {
    return {axe(voulue.x(), exterieure.width(), disponible.x(), disponible.width()),
            axe(voulue.y(), exterieure.height(), disponible.y(), disponible.height())};
}

QSize taille(QSize voulue, QSize bordure, const QRect& disponible) {
    return voulue.boundedTo((disponible.size() - bordure).expandedTo(QSize(0, 0)));
}
