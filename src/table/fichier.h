#pragma once

// The file that halvoran-table image writes, whatever its name points at.

#include <QByteArray>
#include <QString>

// Writes `octets` to what `chemin` names. A symbolic link is followed to its target, which is
// then treated as the name itself:
//   a regular file, or no file yet  replaced at once, or left as it was when that fails (a
//                                   temporary file beside it, renamed over it)
//   a FIFO or a device              the bytes written straight to it, never replaced
//   a folder                        refused
// Throws Erreurfichier, whose message quotes `chemin`.
void ecrisfichier(const QString& chemin, const QByteArray& octets);
