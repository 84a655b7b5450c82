/*
 * Runs the window's construction and turns an escaping exception into an error box and a false
 * result.
 */
#include "creation.h"

#include "boite.h"
#include "fault.h"
#include "montrefaute.h"

#include <QtGlobal>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace {

// The readable name of an exception's type, e.g. "std::bad_alloc".
std::string nomtype(const std::type_info& type) {
#if defined(__GNUG__)
    int etat = 0;
    // The demangler returns a buffer allocated with malloc, so std::free must release it.
    const std::unique_ptr<char, void (*)(void*)> nom(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &etat), std::free);
    if (etat == 0 && nom) {
        return nom.get();
    }
#endif
    return type.name();
}

QString texteechec() {
    try {
        // Rethrows the exception creefenetre is handling, to sort it by type. With none being
        // handled, this would call std::terminate.
        throw;
    } catch (const Fault& fault) {
        return textefaute("Exception Fault : " + fault.message());
    } catch (const std::exception& e) {
        return textefaute("Exception " + nomtype(typeid(e)) + " : " + e.what());
    } catch (...) {
        return textefaute("Exception inconnue");
    }
}

} // namespace

bool creefenetre(const std::function<void()>& cree) noexcept {
    try {
        cree();
        return true;
    } catch (...) {
        // Building the text or the box can throw too. The function is noexcept, so an exception
        // leaving it would end the process before false is returned.
        try {
            montreboite(
                {texteechec(), QStringLiteral("Erreur d'application"), QMessageBox::Critical});
        } catch (...) {
            qCritical("Halvoran: la fenêtre n'a pas pu être créée");
        }
        return false;
    }
}
