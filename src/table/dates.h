#pragma once

// Calendar dates on the command line and in the tables: ISO 8601 texts, "AAAA-MM-JJ".

#include <QString>

#include <chrono>
#include <optional>

// The dates the window's picker accepts, and so the only ones the tables take.
inline constexpr std::chrono::year_month_day premieredate{std::chrono::year{100} /
                                                          std::chrono::January / 1};
inline constexpr std::chrono::year_month_day dernieredate{std::chrono::year{9999} /
                                                          std::chrono::December / 31};

// "2024-03-22": the year on four digits, the month and the day on two. `jour` lies between
// premieredate and dernieredate.
QString texteiso(std::chrono::sys_days jour);

// The day of an ISO text of exactly that form, or nothing when the text has another form,
// names no day of the Gregorian calendar (2023-02-29) or lies outside premieredate to
// dernieredate.
std::optional<std::chrono::sys_days> lisiso(const QString& texte);
