#pragma once

// The program's modal message boxes: the error box of faults, the two warnings and the start-up
// failure box.

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>

struct Boite {
    QString texte;           // shown as plain text, exactly as given
    QString titre;           // the caption
    QMessageBox::Icon icone; // QMessageBox::Critical for faults, QMessageBox::Warning otherwise
};

// Shows an application-modal box with a single OK button and returns when the user has
// dismissed it. Its owner is the main window once that is on screen, otherwise the active
// window (none at start-up): the box is the owner's child and transient for it, so that the
// desktop places it over the owner, Wayland compositors too. While it is shown the program's
// windows take no input; afterwards the window that was active and its focused control get the
// focus back.
void montreboite(const Boite& boite);

// Makes `fenetre` the main window that owns the boxes while it is visible. Held by a guarded
// pointer: once the window is destroyed, boxes fall back on the active window.
void fenetreprincipale(QWidget* fenetre);

// What a box shows on screen for `texte`: the text itself up to 1,000 characters; a longer one
// (a huge paste quoted by a fault) keeps its first 600 and last 200 characters around " … ",
// with a zero-width break opportunity after every 16 characters without a blank, so that it
// wraps. The box's text
// stays `texte`, whole: only its label on screen is shortened, because Qt lays the label out
// several times and a 32,767-character text without a break takes seconds.
QString texteecran(const QString& texte);

// Tests replace the real box to see what would be shown; an empty function restores it.
void remplaceboite(std::function<void(const Boite&)> montre);
