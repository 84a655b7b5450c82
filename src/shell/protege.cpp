#include "protege.h"

#include "boite.h"
#include "constantes.h"
#include "fault.h"
#include "flottant.h"
#include "montrefaute.h"

#include <QtGlobal>

#include <exception>

namespace {

// An exception that is neither a Fault nor a std::exception carries no message to show.
constexpr char inconnue[] = "Erreur inconnue";

void montreexception() {
    try {
        throw;
    } catch (const Fault& fault) {
        montrefaute(fault);
    } catch (const std::exception& e) {
        montreboite(
            {textefaute(e.what()), QString::fromUtf16(titreapplication), QMessageBox::Critical});
    } catch (...) {
        montreboite(
            {textefaute(inconnue), QString::fromUtf16(titreapplication), QMessageBox::Critical});
    }
}

} // namespace

void protegeexception() noexcept {
    // The handler may have stopped before putting the floating-point settings back: the box
    // and the next event compute under the program's own.
    reglageflottant();
    try {
        montreexception();
    } catch (...) {
        // Showing the box failed too (memory, most likely): the last place left to say so.
        qCritical("Halvoran: une erreur n'a pas pu être affichée");
    }
}
