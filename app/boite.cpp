#include "boite.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

std::function<void(const Boite&)>& remplacante() {
    static std::function<void(const Boite&)> montre;
    return montre;
}

void montrevraie(const Boite& boite) {
    // Guarded: the window or the control may be destroyed while the box is open.
    const QPointer<QWidget> fenetre = QApplication::activeWindow();
    const QPointer<QWidget> controle = QApplication::focusWidget();

    QMessageBox box(boite.icone, boite.titre, boite.texte, QMessageBox::Ok, fenetre.data());
    // A fault message quotes what the user typed: never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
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

void remplaceboite(std::function<void(const Boite&)> montre) {
    remplacante() = std::move(montre);
}
