#pragma once

// The application's font: the face of everything the window does not set itself, the boxes,
// the menus, the calendar and the tooltips.

#include <QFont>

// The desktop's default font `bureau` as the program uses it. It stays as it is where its face
// is installed (whatever its pitch: the user chose it), where it asks for a monospaced face,
// and where fontconfig falls back from it to a proportional face. Where the fallback is a
// monospaced face, it takes the window's face (famille), at the same size, weight and style:
// on a bare install whose only fonts are the Liberation families, fontconfig answers the
// desktop's "Sans Serif" with Liberation Mono. It stays too where the window's face would also
// come out monospaced. Loads the desktop's font, which the first box or menu would load anyway.
QFont policebureau(const QFont& bureau);
