#pragma once

// The window's face, which the boxes, menus and calendar share where the desktop's own face
// falls back to a monospaced one.

#include <QFont>
#include <QString>
#include <QStringList>

// The layout's face and the faces that stand for it, in order: "MS Sans Serif"; "Microsoft Sans
// Serif", its scalable twin on every Windows; Liberation Sans, the nearest sans-serif face of a
// Linux desktop at the same pixel heights (text "Hello 123" at 11 px: 46 px wide against 45).
const QStringList& faces();

// The first of `candidates` that the font database lists and draws at each of the window's
// pixel heights (11, 13 and 16 px, em height without internal leading); empty when none does.
QString premiereexacte(const QStringList& candidates);

// The window's face: premiereexacte(faces()), or where none of them is there the face that the
// platform gives for a sans-serif request. Looked up once.
const QString& famille();

// The window's face, regular, `pixels` pixels high (em height without internal leading).
QFont police(int pixels);
