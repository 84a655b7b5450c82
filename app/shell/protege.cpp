#include "protege.h"

#include "boite.h"
#include "fault.h"
#include "montrefaute.h"
#include "reglages.h"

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
    try {
        montreexception();
    } catch (...) {
        // Showing the box failed too (memory, most likely): the last place left to say so.
        qCritical("Halvoran: une erreur n'a pas pu être affichée");
    }
}
