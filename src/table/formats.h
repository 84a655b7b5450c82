#pragma once

// The three ways halvoran-table writes a table, all in UTF-8.

#include "tableau.h"

#include <QChar>

#include <cstddef>
#include <string>
#include <vector>

enum class Format {
    // Aligned columns for a terminal: the headings, then one line per row, two blanks between
    // columns; a column empty in every row is left out. The characters that show nothing or
    // move the text are written out as the error box writes them ("[tabulation]", "[U+001B]":
    // visibles.h), never sent to the terminal.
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

// Writes a table as its rows come, in a format; CSV uses separateurcsv(decimal). The bytes of
// debut(), then of each suite(), then of fin() make the whole text. CSV and JSON give each
// row's bytes at once; texte keeps the rows' texts until fin(), since the widths of its columns
// depend on every row.
class Ecriture {
  public:
    Ecriture(std::vector<Colonne> colonnes, Format format, QChar decimal);
    std::string debut();
    std::string suite(const std::vector<Ligne>& lignes);
    std::string fin();

  private:
    std::vector<Colonne> colonnes_;
    Format format_;
    QChar separateur_;
    std::vector<std::size_t> titrees_;         // the columns of texte and CSV
    std::vector<std::vector<QString>> grille_; // texte: the texts shown, row by row
    std::size_t lignes_ = 0;                   // JSON: the rows written
};

// The whole table in that format.
std::string ecris(const Tableau& t, Format format, QChar decimal);
