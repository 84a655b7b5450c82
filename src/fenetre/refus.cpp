// A date typed into the picker and refused: the warning box says what was typed and which date
// stays.

#include "decli1.h"

#include "avertissements.h"
#include "boite.h"
#include "protege.h"

#include <QGuiApplication>
#include <QTimer>

namespace {

// Runs `faire` once no mouse button is held: the typing may end on the press of a click
// (Calcul), and a modal box shown then would take its release.
void relache(QObject* contexte, std::function<void()> faire, int delai) {
    QTimer::singleShot(delai, contexte, [contexte, faire = std::move(faire)]() mutable {
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            relache(contexte, std::move(faire), 20);
            return;
        }
        protege(faire);
    });
}

} // namespace

void TForm1::refusedate(Lecture raison, const QString& tape) {
    const char16_t* modele = raison == Lecture::incomplete   ? refusincomplete
                             : raison == Lecture::impossible ? refusimpossible
                                                             : refusavantcent;
    const QString gabarit = QString::fromUtf16(modele);
    const Boite boite{gabarit.arg(tape, datepick->text()), QString::fromUtf16(titreavertissement),
                      QMessageBox::Warning, Passage{gabarit.indexOf(u"%1"), tape.size()}};
    relache(this, [boite] { montreboite(boite); }, 0);
}
