#pragma once

// A table of results as halvoran-table writes it: named columns, and rows of values in the
// columns' order. The three formats (formats.h) write the same tables.

#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

// One cell: nothing (null in JSON, empty in texte and CSV), a text, a raw double (JSON only:
// written to round-trip) or a whole number.
using Valeur = std::variant<std::monostate, QString, double, std::int64_t>;

struct Colonne {
    QString titre;    // heading in texte and CSV; empty for a column that only JSON carries
    const char* clef; // JSON key, ASCII
};

struct Ligne {
    std::vector<Valeur> valeurs; // one per column, in the columns' order
    bool calculee = true;        // false when a fault or a warning stands in place of the result
};

struct Tableau {
    std::vector<Colonne> colonnes;
    std::vector<Ligne> lignes;

    // True when every row was computed: the exit status 0.
    bool complet() const noexcept;
};
