#pragma once

// What a decimal text shows, computed independently of the reader: std::from_chars is exact
// and ignores the C library's locale.

#include <QChar>
#include <QString>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

// The double nearest to the number that `texte` shows with `sep` as its separator; nothing when
// that number lies beyond the double range. `texte` holds only digits, "-", `sep` and "E".
inline std::optional<double> montre(const QString& texte, QChar sep) {
    QString t = texte;
    t.replace(sep, QChar(u'.'));
    const std::string s = t.toStdString();
    double v = 0;
    const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (erreur == std::errc::result_out_of_range) {
        return std::nullopt;
    }
    if (erreur != std::errc() || fin != s.data() + s.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return v;
}

// `lu` is `attendu` or one of its two neighbours.
inline bool voisin(double lu, double attendu) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    return lu == attendu || lu == std::nextafter(attendu, inf) ||
           lu == std::nextafter(attendu, -inf);
}
