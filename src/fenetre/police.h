#pragma once

// The window's face, which the boxes, menus and calendar share where the desktop's own face
// falls back to a monospaced one.

#include <QFont>
#include <QString>

// "MS Sans Serif", the layout's face, or where it is not installed Liberation Sans, the
// nearest sans-serif face at the same pixel heights (text "Hello 123" at 11 px: 46 px wide
// against 45). Asked for by name, a missing face makes fontconfig sort every installed font for
// a fallback; the database's list of families, loaded anyway, answers without that.
const QString& famille();

// The window's face, regular, `pixels` pixels high (em height without internal leading).
QFont police(int pixels);
