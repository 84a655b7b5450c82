#pragma once

// Number texts: how every number the user types or reads in the window is read and written.
//
// Texts are Qt strings (UTF-16). The rules speak of 8-bit characters of code page 1252; a
// UTF-16 code unit stands for the code page 1252 character with the same Unicode value, and a
// code unit that has no code page 1252 character is a character that matches no rule (never a
// digit, a sign, a blank, a separator or an exponent mark).

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>

// The current decimal separator, one code page 1252 character. Set by lireseparateur; every
// conversion and every key press uses the value in force at that moment.
extern QChar separateurdecimal;

// Reads the decimal symbol of the user's number format (QLocale::system()) into
// separateurdecimal; "." when the symbol is not exactly one code page 1252 character.
void lireseparateur();
// The same for a given locale.
void lireseparateur(const QLocale& locale);

// Reads a field's whole text as a double.
// Raises Fault(Conversion) with the whole text when it is not a number, Fault(Overflow) when
// the number lies beyond the double range; values below the smallest double give a denormal
// or zero.
double lirenombre(const QString& texte);

// Writes x by one of the patterns "##.##", "#.##" or "#.#" (the decimals are the "#" after the
// "."): no zero before the separator, the empty text for a value that rounds to zero, and the
// general form (such as 1,5E18) from 10^18 up. x is finite.
QString ecrirenombre(double x, QStringView motif);

// Writes a whole number: its digits, "-" in front when negative.
QString ecrireentier(std::int32_t n);

// The key filter of the eight edit fields: leaves `key` when it is a digit or the current
// separator, and sets it to the null character otherwise, which drops the key press.
void filtretouche(QChar& key);
