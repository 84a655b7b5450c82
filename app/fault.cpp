#include "fault.h"

#include "flottant.h"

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
    return {};
}

namespace {

std::string remplit(std::string_view modele, std::string_view texte) {
    std::string message(modele);
    if (const auto pos = message.find("%s"); pos != std::string::npos) {
        message.replace(pos, 2, texte);
    }
    return message;
}

} // namespace

Fault::Fault(FaultKind kind, std::string_view texte)
    : kind_(kind)
    , message_(kind == FaultKind::Conversion ? remplit(modele(kind), texte)
                                             : std::string(modele(kind))) {
    reglageflottant();
}
