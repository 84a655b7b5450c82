#pragma once

// Number texts: how every number the user types or reads in the window is read and written.
//
// Texts are Qt strings (UTF-16). The rules speak of 8-bit characters of code page 1252. A UTF-16
// code unit stands for the code page 1252 character with the same Unicode code point: U+0000 to
// U+007F and U+00A0 to U+00FF for the codes of the same value, and the 27 code points that code
// page 1252 places in 0x80 to 0x9F (U+20AC, the euro sign, is 0x80; U+2019 is 0x92; ...).
// Every other code unit (C1 controls, the five unassigned codes, any other letter or symbol, a
// surrogate half) has no code page 1252 character and matches no rule: it is never a digit, a
// sign, a blank, a separator or an exponent mark, and the key filter drops it.

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The current decimal separator, always one code page 1252 character ("." until lireseparateur
// runs). Every conversion and every key press uses the value in force at that moment.
extern QChar separateurdecimal;

// The code page 1252 code of a UTF-16 code unit, or nothing when it has none (see above).
std::optional<unsigned char> code1252(QChar c) noexcept;

// Reads the decimal symbol of the user's number format (QLocale::system()) into
// separateurdecimal; "." when the symbol is not exactly one code page 1252 character.
void lireseparateur();
// The same for a given locale.
void lireseparateur(const QLocale& locale);
// The separator that a decimal symbol gives: its character when it is exactly one code page
// 1252 character other than the null character, "." otherwise (empty, two characters or more,
// or a character outside code page 1252).
QChar separateurpour(QStringView symbole) noexcept;

// Reads a field's whole text as a double.
//   texte  blanks (U+0020 only), an optional sign, digits with at most one separateurdecimal,
//          an optional exponent ("E" or "e", an optional sign, digits; reading stops once the
//          exponent reaches 500), blanks
// The value is M x 10^(X - F), M the digit string as a whole number, X the exponent, F the
// number of fraction digits, in the core's extended arithmetic (64-bit significand, the same
// digits on every processor, etendu/etendu.h): M digit by digit as ten times the value so far
// plus the digit, then one multiplication by, or one division by, 10^|X - F| rounded to 64
// bits, then one rounding to double. M is exact up to 19 digits and the power up to 10^27;
// otherwise the extended value is within about a unit of its last place, so the double read
// is the one nearest to the decimal number (7e-161 reads as the double nearest 7e-161) but for
// double rounding when that value falls very close to halfway between two doubles, and one of
// its two neighbours at worst (an error bound that holds up to 500 digits).
// Raises Fault(Conversion) with the whole text (UTF-8, blanks included) when it is not a
// number, also when M or the value lies beyond the extended range (above about 1.19e4932) or
// the value is undefined (0E4999: the power itself is beyond the range); Fault(Overflow)
// beyond the double range. Values below the smallest double give a denormal or zero, without
// a fault.
// Leaves the program's floating-point settings in force (reglageflottant), flags cleared.
double lirenombre(const QString& texte);

// Writes x by one of the patterns "##.##", "#.##" or "#.#" (the decimals are the "#" after the
// "."), from the 18 significant digits of x correctly rounded, then rounded half up at the
// pattern's decimals: no zero before the separator, the empty text for a value that rounds to
// zero, and the general form (15 significant digits, such as 1,5E18) from 10^18 up.
// x is finite (a non-finite x gives the empty text). Cannot fail.
QString ecrirenombre(double x, QStringView motif);

// Writes a whole number: its decimal digits, "-" in front when negative ("0" for zero).
QString ecrireentier(std::int32_t n);

// The key filter of the eight edit fields: leaves `key` when it is a digit "0" to "9" or the
// current separator, and sets it to the null character otherwise, which drops the key press.
void filtretouche(QChar& key);

// What a paste or a drop puts into a field: `texte` without the line breaks (CR, LF, in any
// number) at its end, the terminator that a copied spreadsheet cell or terminal line carries
// and that nobody sees in a one-line field. Every other character stays, a line break inside
// the text or a tab included: the reader refuses such a text rather than guessing a number.
QString collage(const QString& texte);
