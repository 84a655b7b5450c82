#pragma once

// Test helpers: a fixture that puts a separator in force and restores the previous one.

#include "nombre.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

// Puts `sep` in force for one scope.
class Separateur {
  public:
    explicit Separateur(char16_t sep)
        : ancien_(separateurdecimal) {
        separateurdecimal = QChar(sep);
    }
    ~Separateur() { separateurdecimal = ancien_; }
    Separateur(const Separateur&) = delete;
    Separateur& operator=(const Separateur&) = delete;

  private:
    QChar ancien_;
};

inline QString q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Names the rows of a table test after their `nom`.
struct NomDuCas {
    template <class Cas>
    std::string operator()(const testing::TestParamInfo<Cas>& rang) const {
        return rang.param.nom;
    }
};

// Lets GoogleTest show Qt strings as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(QChar c, std::ostream* os) {
    PrintTo(QString(c), os);
}
