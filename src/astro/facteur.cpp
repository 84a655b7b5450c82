/*
 * Computes the setting factor that both the radius and duration calculations test.
 */
#include "coucher.h"

#include "angle.h"

double facteurcoucher(double phi, double delta) {
    const plageetendue plage;
    const etendu a = carre(cosd(delta));
    return stocke(a - carre(sind(phi)));
}
