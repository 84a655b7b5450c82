#pragma once

// The warnings shown when the Sun does not set that day at that latitude (UTF-16). Use them as
// QString::fromUtf16(...) or QStringView(...).

// The measurement's warning (no radius).
inline constexpr char16_t avertissementmesure[] = u"Le Soleil n'est pas visible...";
// The prediction's warning (no time).
inline constexpr char16_t avertissementprevision[] = u"Le Soleil ne se recouche pas...";
// The caption of both warning boxes.
inline constexpr char16_t titreavertissement[] = u"Problème";
