#pragma once

// What a box shows on screen of its text, and what it gives screen readers. The box's own text
// (QMessageBox::text) stays the message, whole and exact; only its label changes.

#include <QString>

#include <optional>

// A part of a text, in UTF-16 units.
struct Passage {
    qsizetype debut = 0;
    qsizetype taille = 0;
};

struct Ecran {
    QString texte;   // the label's text
    QString lisible; // the same without the marks that only steer the layout: what a screen
                     // reader is given
};

// Texts up to this many UTF-16 units, once made visible, are shown whole.
inline constexpr qsizetype longueurecran = 1000;

// What a box shows for `texte`, of which `citation` (if any) is quoted from the user, in four
// steps, each on whole characters (never half of a surrogate pair):
// 1. Shortened: a text longer than `limite` units once made visible keeps 4/5 of `limite`
//    around " … ", three quarters from its start and one from its end. With a citation only
//    the quoted part loses characters, so that the message's own words stay whole (down to a
//    quote of " … " alone); 600 and 200 units at the default limit for a text that quotes
//    nothing.
// 2. Made visible: a character that shows nothing or moves the text is written out (visibles.h,
//    which halvoran-table's columns share). Tab, line feed and carriage return, which pastes
//    carry most, as "[tabulation]", "[saut de ligne]" and "[retour chariot]"; every other control
//    (C0, DEL, C1), format character (bidi controls, zero-width spaces and joiners, the byte order
//    mark, soft hyphen, ...), line or paragraph separator, other default-ignorable character or
//    lone surrogate as "[U+202E]", its code in hexadecimal: plain ASCII, in every font, and read
//    aloud as it is written. The Control Pictures block (U+2400) would be shorter, but no font of a
//    bare Debian desktop draws it.
// 3. Break opportunities: a zero-width space after every 16 characters without a breaking
//    space (never inside a written-out character), so that a long paste wraps.
// 4. Direction: when the text holds a right-to-left letter or Arabic digit, a left-to-right mark
//    starts it, so that the message is a left-to-right paragraph, and the citation is isolated
//    between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE (U+2068, U+2069), so that it
//    reads in its own direction without moving the words around it.
// A text with nothing to change comes back as it is (`texte` and `lisible` equal to it).
// `lisible` is the result of steps 1 and 2.
Ecran texteecran(const QString& texte, std::optional<Passage> citation = {},
                 qsizetype limite = longueurecran);

// The length of `texte` once made visible (step 2), in UTF-16 units: it is shown whole up to
// the limit.
qsizetype longueurvisible(const QString& texte);
