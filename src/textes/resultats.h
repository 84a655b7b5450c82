#pragma once

// The texts of the window's results, exactly as its labels and fields show them, with the
// decimal separator in force (nombre.h).

#include "soleil.h"

#include <QString>

// Label1: the declination, degrees, by the pattern "##.##", then " °" (" °" alone when it rounds
// to zero at two decimals).
QString textedeclinaison(double delta);

// Edit4 and Edit7: the declination, degrees, by the pattern "##.##", nothing after it (empty when
// it rounds to zero).
QString champdeclinaison(double delta);

// Label2: the whole hours, " h ", the whole minutes, " min" ("2 h 16 min").
QString texteascension(const Ascension& a);

// etikrayon: the Earth radius, kilometres, by the pattern "#.#", then " km".
QString texterayon(double R);

// etikduree: the time between the two sunsets, seconds, by the pattern "#.##", then " s".
QString texteduree(double t);
