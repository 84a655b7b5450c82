#pragma once

// One row of the table through the core, and its outcome: a value, sanscoucher or the kind of
// fault. Outcomes compare bit for bit (so -0 and +0 differ).

#include "entrees.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace releve {

// The number is the one stored in the table.
enum class Genre : std::uint8_t {
    valeur = 0,
    sanscoucher = 1,
    invalide = 2,    // Fault(InvalidOperation)
    division = 3,    // Fault(DivisionByZero)
    debordement = 4, // Fault(Overflow)
};
inline constexpr int genres = 5;

const char* nomgenre(Genre genre);

// A measurement or a prediction: R in kilometres or t in seconds when genre is valeur.
struct Issue {
    Genre genre = Genre::valeur;
    double valeur = 0; // 0 unless genre is valeur

    bool operator==(const Issue& autre) const;
};

// A day: L and delta always (calculdeclinaison cannot fault), then the right ascension or the
// fault of calculascension.
struct Position {
    double L = 0;     // mean longitude, degrees
    double delta = 0; // declination, degrees
    Genre genre = Genre::valeur;
    double alpha = 0; // right ascension, decimal hours; the three are 0 unless genre is valeur
    std::int32_t heures = 0;
    std::int32_t minutes = 0;

    bool operator==(const Position& autre) const;
};

// Runs the core as the window does: N from numerojour with origin 1901-01-01, then
// calculdeclinaison, then calculascension.
Position position(std::chrono::sys_days jour);
Issue issue(const Mesure& m);
Issue issue(const Prevision& p);

// For messages: the value as hex float and decimal, or the outcome's name.
std::string texte(const Issue& i);
std::string texte(const Position& p);
std::string texte(std::chrono::sys_days jour);
std::string texte(const Mesure& m);
std::string texte(const Prevision& p);

} // namespace releve
