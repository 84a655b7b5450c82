#pragma once

// The rows that halvoran-table rayon and duree read on standard input: a class's measurements
// pasted from a spreadsheet, or typed.
//
// One row a line, its fields separated by tabs (cells copied from a spreadsheet) or by ";"
// (French CSV): neither can be part of a number under either decimal separator, so a "," or a
// "." always belongs to a number. A line ends at LF; the CRs that end it (CR LF) are left out as
// the window leaves out the line breaks that end a paste (collage, nombre.h). A line whose
// fields are all empty or blank holds no measurement and gives no row. A UTF-8 byte order mark
// at the very start is left out. Every other character stays in its field, for the number
// reader to accept or refuse.

#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

struct Saisie {
    std::int64_t ligne; // the line's number on the input, from 1
    std::vector<QString> champs;
};

// The rows of `entree` (UTF-8; an invalid sequence becomes U+FFFD, which no number holds).
std::vector<Saisie> decoupe(std::string_view entree);
