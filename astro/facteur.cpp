#include "coucher.h"

#include "angle.h"

double facteurcoucher(double phi, double delta) {
    const etendu a = carre(cosd(delta));
    return stocke(a - carre(sind(phi)));
}
