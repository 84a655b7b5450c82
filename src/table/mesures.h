#pragma once

// The double sunset row by row, as the window's frames compute it from their four fields.

#include "audela.h"
#include "calculs.h"
#include "saisie.h"

#include "tableau.h"

#include <QString>

#include <array>
#include <vector>

// The inputs and the result: entrees and resultat (calculs.h).

// The columns of the rows, for a calculation:
//   ligne                      the input's line number; null for a row given by options
//   the four inputs            the texts as given; JSON also their values as read (raw), all
//                              null unless the four were read
//   the result                 the result label's text ("6405,1 km", "14,16 s"); JSON also its
//                              raw value; null when a warning or a fault stands instead
//   message                    the warning's text (sanscoucher), the error box's text of the
//                              first fault (the reader's, in the window's reading order, or
//                              the core's), or what keeps the row from being read: a line that
//                              is not UTF-8 (its number, the line as decoded), not four fields,
//                              or empty fields (their headings); null otherwise
// With `audela` active, its further columns follow (audela.h), and a row may carry the four
// inputs' standard uncertainties after them, in the same order (eight fields), in place of the
// options'.
std::vector<Colonne> colonnesmesures(Calcul calcul, const Audela& audela = {});

// The row of one input row.
Ligne mesure(Calcul calcul, const Saisie& s, const Audela& audela = {});

// One row per input row.
Tableau mesures(Calcul calcul, const std::vector<Saisie>& saisies);
