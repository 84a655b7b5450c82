#include "boite.h"

#include "boiteecran.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

std::function<void(const Boite&)>& remplacante() {
    static std::function<void(const Boite&)> montre;
    return montre;
}

QPointer<QWidget>& principale() {
    static QPointer<QWidget> fenetre;
    return fenetre;
}

void montrevraie(const Boite& boite) {
    // Guarded: the window or the control may be destroyed while the box is open. Under Wayland
    // or offscreen no window may be active at all: the main window stands in for it.
    const QPointer<QWidget> proprietaire = principale() && principale()->isVisible()
                                               ? principale().data()
                                               : QApplication::activeWindow();
    const QPointer<QWidget> fenetre =
        QApplication::activeWindow() ? QApplication::activeWindow() : proprietaire.data();
    const QPointer<QWidget> controle = QApplication::focusWidget();

    Boiteecran box(boite, proprietaire.data());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (fenetre) {
        fenetre->activateWindow();
    }
    if (controle && controle->window() == fenetre) {
        controle->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace

void montreboite(const Boite& boite) {
    if (const auto& montre = remplacante()) {
        montre(boite);
        return;
    }
    montrevraie(boite);
}

void fenetreprincipale(QWidget* fenetre) {
    principale() = fenetre;
}

void remplaceboite(std::function<void(const Boite&)> montre) {
    remplacante() = std::move(montre);
}
