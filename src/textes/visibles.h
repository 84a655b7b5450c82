#pragma once

// Characters that show nothing, or move the text around them, and how the program writes them
// out wherever it shows a text that may hold them: the error box on screen (a pasted text
// quoted by a fault) and halvoran-table's columns on a terminal. Plain ASCII, readable in every
// font and aloud: tab, line feed and carriage return, which pastes carry most, as
// "[tabulation]", "[saut de ligne]" and "[retour chariot]"; every other control (C0, DEL, C1),
// format character (bidi controls, zero-width spaces and joiners, the byte order mark, soft
// hyphen, ...), line or paragraph separator, other default-ignorable character or lone
// surrogate as "[U+202E]", its code in hexadecimal, at least four digits. The Control Pictures
// block (U+2400) would be shorter, but no font of a bare Debian desktop draws it.

#include <QString>

// Whether the character (a lone surrogate stands for itself) is written out.
bool invisible(char32_t c);

// How an invisible character is written out.
QString ecritinvisible(char32_t c);

// `texte` with each invisible character written out, every other one as it is.
QString visible(const QString& texte);
