#pragma once

// The program's constants, read from nowhere else.

// The application title: the taskbar entry, the main window's caption and the caption of the
// error box. UTF-16.
inline constexpr char16_t titreapplication[] = u"Halvoran";

// The maker's web page on measuring the Earth's radius by the double sunset, held without a
// scheme: ouvrepage puts "http://" in front. UTF-16, 255 characters at most with the prefix.
// Use it as QString::fromUtf16(adressepage) or QStringView(adressepage).
inline constexpr char16_t adressepage[] = u"www.sas.org/E-Bulletin/2003-08-22/features/body.html";
