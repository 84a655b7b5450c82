#pragma once

// halvoran-table's command line.

#include "calculs.h"
#include "formats.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <optional>

enum class Sorte {
    aide,      // --aide, --help, -h: the help on standard output
    version,   // --version
    jours,     // jours DEBUT [FIN]
    mesure,    // rayon
    prevision, // duree
    image,     // image ANNEE FICHIER
};

struct Commande {
    Sorte sorte = Sorte::aide;
    std::chrono::sys_days debut{}; // jours: the first and the last day, debut <= fin
    std::chrono::sys_days fin{};
    // rayon, duree: the four inputs given as options, in the order of the frame's columns
    // (calculs.h), as typed, the line breaks that end them left out (collage); all four or
    // none.
    std::optional<Textes> entrees;
    int annee = 0;                   // image: 100 to 9999
    QString fichier;                 // image: ends in .png or .svg, in any case
    std::optional<Format> format;    // --format; otherwise the caller's default
    std::optional<QChar> separateur; // --separateur: "," or "."
};

// What is wrong with a command line, a French sentence; the exit status 2.
struct Erreurusage {
    QString message;
};

// Reads the arguments (without the program's name). Options may stand before, between or after
// the other arguments, as "--option valeur" or "--option=valeur". Throws Erreurusage.
Commande analyse(const QStringList& arguments);
