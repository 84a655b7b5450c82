#pragma once

// Standard input and output, and files, for halvoran-table: whole reads and writes that say in
// French what failed.

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

// What went wrong, a French sentence for standard error ("impossible d'écrire « x.png » :
// permission refusée.").
struct Erreurfichier {
    QString message;
};

// Standard input, whole. Throws Erreurfichier.
std::string lisentree();
// Writes `octets` on standard output and flushes it. Throws Erreurfichier.
void ecrissortie(std::string_view octets);
// Replaces the file at `chemin` with `octets`, or leaves it as it was when that fails (a
// temporary file renamed over it). Throws Erreurfichier.
void ecrisfichier(const QString& chemin, const QByteArray& octets);

// The French text of an errno value ("permission refusée"), the number for one not listed.
QString texteerreur(int numero);
