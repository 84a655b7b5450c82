/*
 * Builds a fault's French message from its kind's template; for Conversion, it also splices in the
 * unreadable text and records where that text sits.
 */
#include "fault.h"

std::string_view Fault::modele(FaultKind kind) noexcept {
    switch (kind) {
    case FaultKind::InvalidOperation:
        return "Opération en virgule flottante incorrecte";
    case FaultKind::DivisionByZero:
        return "Division par zéro en virgule flottante";
    case FaultKind::Overflow:
        return "Débordement en virgule flottante";
    case FaultKind::Conversion:
        return "'%s' n'est pas une valeur en virgule flottante correcte";
    }
    // Reached only by a value outside the enumerators, which gets an empty template.
    return {};
}

namespace {

// Built by appending rather than std::string::replace, on which g++ 12 -O2 gives a spurious
// -Wrestrict warning.
std::string remplit(std::string_view modele, std::string_view texte) {
    const auto pos = modele.find("%s");
    if (pos == std::string_view::npos) {
        return std::string(modele);
    }
    std::string message;
    message.reserve(modele.size() - 2 + texte.size());
    // Only the template is searched, so a "%s" inside `texte` stays as typed.
    message.append(modele.substr(0, pos)).append(texte).append(modele.substr(pos + 2));
    return message;
}

} // namespace

Fault::Fault(FaultKind kind, std::string_view texte)
    : kind_(kind)
    , message_(kind == FaultKind::Conversion ? remplit(modele(kind), texte)
                                             : std::string(modele(kind))) {
    if (kind == FaultKind::Conversion) {
        // Nothing before "%s" moves, so its template offset also holds in message_: "abc" gives
        // debut 1, taille 3.
        citation_ = Citation{modele(kind).find("%s"), texte.size()};
    }
}
