#pragma once

// The warnings shown when the Sun does not set that day at that latitude, and when a typed date
// is refused (UTF-16). Use them as QString::fromUtf16(...) or QStringView(...).

// The measurement's warning (no radius).
inline constexpr char16_t avertissementmesure[] = u"Le Soleil n'est pas visible...";
// The prediction's warning (no time).
inline constexpr char16_t avertissementprevision[] = u"Le Soleil ne se recouche pas...";
// The caption of both warning boxes.
inline constexpr char16_t titreavertissement[] = u"Problème";

// The warnings of a date typed into the picker and refused: %1 is the text typed, %2 the date
// the picker keeps, as it shows it.
// Some part (day, month or year) was left empty.
inline constexpr char16_t refusincomplete[] =
    u"La date «\u00a0%1\u00a0» est incomplète\u00a0: la date reste le %2.";
// No such day: 31 April, 29 February of a common year, day 0, month 13.
inline constexpr char16_t refusimpossible[] =
    u"La date «\u00a0%1\u00a0» n'existe pas\u00a0: la date reste le %2.";
// A year below 100, typed with three or four digits.
inline constexpr char16_t refusavantcent[] =
    u"La date «\u00a0%1\u00a0» est avant l'an 100\u00a0: la date reste le %2.";
