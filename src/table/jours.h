#pragma once

// The Sun's position day by day, as the window's Calcul button shows it for each date.

#include "tableau.h"

#include "soleil.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

// One day as the window's Calcul button computes it: numerojour from 1901-01-01, then
// calculdeclinaison, then calculascension, whose fault leaves the declination standing.
struct Journee {
    double N = 0;                       // day number
    Declinaison declinaison{};          // L and delta, degrees
    std::optional<Ascension> ascension; // none when it faulted
    QString message;                    // then the error box's text of the fault
};
Journee journee(std::chrono::sys_days jour);

// The columns of the days' rows:
//   date         "2024-03-22"
//   jour         the day number N (1901-01-01 is 1), whole
//   déclinaison  Label1's text ("##.##" then " °"); JSON also `delta`, degrees, raw
//   ascension    Label2's text ("<h> h <min> min"); JSON also `alpha` (decimal hours, raw),
//                `heures` and `minutes` (whole); all null on a day whose right ascension faults
//   message      the error box's text of that fault ("Opération en virgule flottante
//                incorrecte."), null otherwise
// Such a day is not computed (Ligne::calculee).
std::vector<Colonne> colonnesjours();

// One row per day from `debut` to `fin`, both included (debut <= fin), in order, handed to
// `suite` a block of days at a time. Days are computed on several threads when there are many.
void jours(std::chrono::sys_days debut, std::chrono::sys_days fin,
           const std::function<void(std::vector<Ligne>&&)>& suite);
// The same rows, all in one table.
Tableau jours(std::chrono::sys_days debut, std::chrono::sys_days fin);
