#include "resultats.h"

#include "nombre.h"

QString textedeclinaison(double delta) {
    return champdeclinaison(delta) + QStringLiteral(" °");
}

QString champdeclinaison(double delta) {
    return ecrirenombre(delta, u"##.##");
}

QString texteascension(const Ascension& a) {
    return ecrireentier(a.heures) + QStringLiteral(" h ") + ecrireentier(a.minutes) +
           QStringLiteral(" min");
}

QString texterayon(double R) {
    return ecrirenombre(R, u"#.#") + QStringLiteral(" km");
}

QString texteduree(double t) {
    return ecrirenombre(t, u"#.##") + QStringLiteral(" s");
}
