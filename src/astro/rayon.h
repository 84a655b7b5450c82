#pragma once

// The measurement of the Earth radius, step by step (calculrayon in coucher.h gives only R).

#include "coucher.h"
#include "etendu.h"

struct Etapesrayon {
    double k = 0; // setting factor cos^2 delta - sin^2 phi, dimensionless, double
    double s = 0; // sqrt k, double; 0 when the Sun does not set
    etendu theta; // horizon dip (t * s) * pi / 43200, radians, extended; 0 likewise
    double c = 0; // cos theta, double; 0 likewise
    Resultat R;   // radius, kilometres, double; sanscoucher when k <= 0
};

// All steps from h (metres), phi (degrees), t (seconds) and delta (degrees). When k <= 0
// nothing after k is computed. Faults as calculrayon.
Etapesrayon etapesrayon(double h, double phi, double t, double delta);
