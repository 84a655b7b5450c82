#pragma once

// halvoran-table's command line.

#include "audela.h"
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
    std::optional<bool> marque;      // --marque, --sans-marque: a CSV's byte order mark or not
    // rayon, duree: the options beyond the window's figures (--u-hauteur, --hauteur-basse,
    // --refraction, --monte-carlo, --graine...), names without "--" and texts as typed, read
    // by litaudela once the decimal separator is known.
    QList<std::pair<QString, QString>> audela;
};

// What is wrong with a command line, a French sentence; the exit status 2.
struct Erreurusage {
    QString message;
};

// The options beyond the window's figures, read with the number reader (the separator in
// force): uncertainties and heights not below 0, a refraction coefficient from 0 to less than
// 1, a number of draws from 1 to 100,000,000, a seed from 0 to 2^64 - 1. Throws Erreurusage.
Audela litaudela(const Commande& c);

// Reads the arguments (without the program's name). Options may stand before, between or after
// the other arguments, as "--option valeur" or "--option=valeur". Throws Erreurusage.
Commande analyse(const QStringList& arguments);
