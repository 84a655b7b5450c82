#pragma once

// Creation of the main window at start-up, the one step whose failure ends the program.

#include <functional>

// Runs `cree`. An exception escaping it (a fault while the window or its controls are built,
// outside FormCreate, which reports its own) is shown in an application-modal box, without an
// owner, captioned "Erreur d'application" with the stop icon, naming the exception and giving
// its message; the result is then false, and start-up ends with exit status 1.
bool creefenetre(const std::function<void()>& cree) noexcept;
