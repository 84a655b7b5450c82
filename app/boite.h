#pragma once

// The program's modal message boxes: the error box of faults, the two warnings and the start-up
// failure box.

#include <QMessageBox>
#include <QString>

#include <functional>

struct Boite {
    QString texte;           // shown as plain text, exactly as given
    QString titre;           // the caption
    QMessageBox::Icon icone; // QMessageBox::Critical for faults, QMessageBox::Warning otherwise
};

// Shows a modal box with a single OK button, owned by the application's active window (none
// before the main window is shown), and returns when the user has dismissed it. While it is
// shown the program's windows take no input; afterwards the window that was active and its
// focused control get the focus back.
void montreboite(const Boite& boite);

// Tests replace the real box to see what would be shown; an empty function restores it.
void remplaceboite(std::function<void(const Boite&)> montre);
