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
#include <optional>
#include <string_view>
#include <vector>

struct Saisie {
    std::int64_t ligne; // the line's number on the input, from 1
    std::vector<QString> champs;
    // False when the line is not UTF-8: each byte that starts no character (a Windows-1252 "é")
    // stands in its field as "[octet E9]", its value in hexadecimal.
    bool utf8 = true;
    QString texte; // then the whole line so written, for its message
};

// The row of line `numero`, its bytes without the LF; none for a line that holds no
// measurement.
std::optional<Saisie> rang(std::int64_t numero, std::string_view octets);

// The line's bytes as text: UTF-8, every byte that starts no character written "[octet E9]";
// `utf8` tells whether there was none.
QString decode(std::string_view octets, bool& utf8);

// The rows of a whole input, its lines numbered from 1 and a byte order mark at its start left
// out.
std::vector<Saisie> decoupe(std::string_view entree);

// UTF-8's byte order mark, which a first line may start with (a spreadsheet's "CSV UTF-8"), and
// which a CSV written for Windows starts with.
inline constexpr std::string_view marqueutf8 = "\xEF\xBB\xBF";
