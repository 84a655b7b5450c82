#pragma once

// Helpers shared by the tests of the numeric core: values compared as the reference tables
// print them, so a failure shows the wanted and the got digits side by side; the faults they
// must raise (attendu.h).

#include "attendu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

// v rounded to as many decimals as `modele` has ("14.28" -> 2, "-0.000414" -> 6, "1" -> 0);
// a model in exponent form ("1.17e+13") gives the same number of significant digits.
inline std::string commetable(double v, std::string_view modele) {
    const auto point = modele.find('.');
    const auto exposant = modele.find('e');
    int decimales = 0;
    if (point != std::string_view::npos) {
        const auto fin = exposant == std::string_view::npos ? modele.size() : exposant;
        decimales = static_cast<int>(fin - point - 1);
    }
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, exposant == std::string_view::npos ? "%.*f" : "%.*e",
                  decimales, v);
    std::string texte(tampon);
    // The tables print no negative zero.
    if (texte.find_first_not_of("-0.") == std::string::npos && texte.front() == '-') {
        texte.erase(0, 1);
    }
    return texte;
}
