#pragma once

// The program's modal message boxes: the error box of faults, the two warnings and the start-up
// failure box.

#include "ecran.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

struct Boite {
    QString texte;           // the box's text, plain text, exactly as given (QMessageBox::text)
    QString titre;           // the caption
    QMessageBox::Icon icone; // QMessageBox::Critical for faults, QMessageBox::Warning otherwise
    // The part of `texte` quoted from the user, in UTF-16 units, if any: on screen, laid out
    // in its own direction apart from the message's words, and the part that a text too long
    // for the screen loses first (texteecran).
    std::optional<Passage> citation = {};
};

// Shows an application-modal box with a single OK button and returns when the user has
// dismissed it. The box's text() is `boite.texte`; its label shows texteecran of it, and the
// box stays whole on the available screen whatever the text (boiteecran.h). Its owner is the main
// window once that is on screen, otherwise the active window (none at start-up): the box is the
// owner's child and transient for it, so that the desktop places it over the owner, Wayland
// compositors too. While it is shown the program's windows take no input; afterwards the window
// that was active and its focused control get the focus back.
void montreboite(const Boite& boite);

// Makes `fenetre` the main window that owns the boxes while it is visible. Held by a guarded
// pointer: once the window is destroyed, boxes fall back on the active window.
void fenetreprincipale(QWidget* fenetre);

// Tests replace the real box to see what would be shown; an empty function restores it.
void remplaceboite(std::function<void(const Boite&)> montre);
