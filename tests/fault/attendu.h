#pragma once

// Test helpers for code that raises the program's faults: the French messages written out, a
// check that a computation raises the wanted fault, and rows of parameterised tests named and
// printed by their `nom`.

#include "fault.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

// The messages the user reads, written out here rather than taken from Fault::modele.
// Conversion has none here: its message holds the text that was read.
inline std::string_view messageattendu(FaultKind kind) {
    switch (kind) {
    case FaultKind::InvalidOperation:
        return "Opération en virgule flottante incorrecte";
    case FaultKind::DivisionByZero:
        return "Division par zéro en virgule flottante";
    case FaultKind::Overflow:
        return "Débordement en virgule flottante";
    case FaultKind::Conversion:
        break;
    }
    return "";
}

inline const char* nomfaute(FaultKind kind) {
    switch (kind) {
    case FaultKind::InvalidOperation:
        return "InvalidOperation";
    case FaultKind::DivisionByZero:
        return "DivisionByZero";
    case FaultKind::Overflow:
        return "Overflow";
    case FaultKind::Conversion:
        return "Conversion";
    }
    return "?";
}

// Runs f, which must raise a Fault of `kind` with its message; gives a description of what
// happened instead, empty when all is as wanted.
template <class F>
std::string fauteattendue(FaultKind kind, F&& f) {
    try {
        f();
    } catch (const Fault& faute) {
        if (faute.kind() != kind) {
            return std::string("wanted ") + nomfaute(kind) + ", got " + nomfaute(faute.kind());
        }
        if (kind != FaultKind::Conversion && faute.message() != messageattendu(kind)) {
            return "wanted message \"" + std::string(messageattendu(kind)) + "\", got \"" +
                   faute.message() + "\"";
        }
        return {};
    }
    return std::string("wanted ") + nomfaute(kind) + ", got no fault";
}

// Names each row of a parameterised test after its `nom` field.
struct nomdeligne {
    template <class Ligne>
    std::string operator()(const testing::TestParamInfo<Ligne>& ligne) const {
        return ligne.param.nom;
    }
};

// Rows print as their name in test listings and failures. In the unnamed namespace, which is
// that of the rows themselves, so that GoogleTest finds it.
namespace {
template <class Ligne>
    requires requires(const Ligne& ligne) { ligne.nom; }
void PrintTo(const Ligne& ligne, std::ostream* os) {
    *os << ligne.nom;
}
} // namespace
