#pragma once

// The prediction of the time between two sunsets, step by step (calculduree in coucher.h
// gives only t).

#include "coucher.h"

struct Etapesduree {
    double r = 0; // R / (h * 0.001 + R), dimensionless, double: cos of the horizon dip
    double T = 0; // (arc cosine of r) * 86400 / (2 pi), seconds, double: t when k = 1
    double k = 0; // setting factor cos^2 delta - sin^2 phi, dimensionless, double
    Resultat t;   // T / sqrt k, seconds, double; sanscoucher when k <= 0
};

// All steps from h (metres), phi (degrees), delta (degrees) and R (kilometres). r and T come
// before the setting test, so their faults come first. Faults as calculduree.
Etapesduree etapesduree(double h, double phi, double delta, double R);
