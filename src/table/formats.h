#pragma once

// The three ways halvoran-table writes a table, all in UTF-8.

#include "tableau.h"

#include <QChar>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

enum class Format {
    // Aligned columns for a terminal: the headings, then one line per row, two blanks between
    // columns; a column empty in every row is left out. The rows are held until a window of
    // them is full (fenetre), the input waits or the table ends; the columns are laid out
    // from the first rows written, and when a later row does not fit them (a wider cell, a
    // text in a column left out) an empty line and the headings of wider columns come first.
    // The characters that show nothing or move the text are written out as the error box
    // writes them ("[tabulation]", "[U+001B]": visibles.h), never sent to the terminal.
    texte,
    // RFC 4180: a heading row, then one record per row, each ending in CR LF; a field holding
    // the field separator, a quote, a CR or a LF is quoted, its quotes doubled. Texts are written
    // exactly, whatever they hold.
    csv,
    // One array, one object per row and per line, every column under its key: texts as strings
    // (every control character escaped, NUL included), raw doubles in their shortest form that
    // reads back to the same double (std::to_chars), with ".0" after a whole one so that no
    // reader takes it for an integer ("-0.0"), whole numbers, null for an empty cell.
    json,
};

// The CSV field separator: ";" when `decimal` is ",", as French spreadsheets expect, ","
// otherwise.
QChar separateurcsv(QChar decimal) noexcept;

// Whether a CSV starts with UTF-8's byte order mark unless told: on Windows, where a spreadsheet
// opens a CSV without one in the ANSI code page (1252) and shows "é" as "Ã©", but reads UTF-8
// with it; elsewhere, where readers take UTF-8 as it is and some would keep the mark in the
// first heading, not.
#ifdef _WIN32
inline constexpr bool marquecsv = true;
#else
inline constexpr bool marquecsv = false;
#endif

// The rows that texte holds at most before it writes them.
inline constexpr std::size_t fenetre = 10000;

// Writes a table as its rows come, in a format; CSV uses separateurcsv(decimal). The bytes of
// debut(), then of each suite() and envoie(), then of fin() make the whole text. CSV and JSON
// give each row's bytes at once; texte holds them (see above) until envoie() or fin().
class Ecriture {
  public:
    Ecriture(std::vector<Colonne> colonnes, Format format, QChar decimal);
    std::string debut();
    std::string suite(const std::vector<Ligne>& lignes);
    std::string suite(const Ligne& ligne);
    // The rows held, at once: the input is about to wait.
    std::string envoie();
    std::string fin();

  private:
    // texte: which of the titled columns are shown, and how wide.
    struct Disposition {
        std::vector<bool> montree;
        std::vector<qsizetype> largeurs;
    };
    void ajouteligne(std::string& s, const Ligne& l);
    void tiens(const Ligne& l);
    bool tient(const std::vector<QString>& rang) const;
    Disposition etends(std::size_t premier) const;
    void ecrisrang(std::string& s, const std::vector<QString>& rang) const;
    std::string dispose();

    std::vector<Colonne> colonnes_;
    Format format_;
    QChar separateur_;
    std::vector<std::size_t> titrees_;         // the columns of texte and CSV
    std::vector<QString> titres_;              // their headings
    std::vector<std::vector<QString>> grille_; // texte: the rows held, as shown
    std::optional<Disposition> disposition_;   // texte: once rows have been written
    std::size_t lignes_ = 0;                   // JSON: the rows written
};

// The whole table in that format.
std::string ecris(const Tableau& t, Format format, QChar decimal);
