#pragma once

// Standard output, and what failed in French, for halvoran-table.

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

#include <sys/types.h>

// What went wrong, a French sentence for standard error ("impossible d'écrire « x.png » :
// permission refusée.").
struct Erreurfichier {
    QString message;
};

// The reader of standard output went away (a pipe into `head`): the program stops, saying
// nothing, as the filters of Unix do.
struct Lecteurparti {};

// The French text of an errno value ("permission refusée"): the program's own for the ones it
// meets, else the system's in French when it has one, else the system's as it is, quoted.
QString texteerreur(int numero);

// The same for the standard input or output: a closed one is "elle est fermée".
QString texteflux(int numero);

// The errno value of the C library call that has just failed. On Windows, whose C library says
// EINVAL for each Windows error it does not know (a pipe whose reader has gone), the value that
// the call's Windows error comes nearest to, when there is one (the call made after
// SetLastError(0)).
int derniereerreur();

// The French text of why a call that is not the C library's (QSaveFile's) has just failed: from
// GetLastError() on Windows, from errno elsewhere; empty when the system left no cause.
QString causesysteme();

// After a read or a write on `fd` that failed, with errno set: whether to make it again, once
// interrupted by a signal, or once a descriptor left non-blocking by whoever opened it is ready.
bool encore(int fd, bool ecriture);

// One write(2) of at most `n` bytes from `d` on `fd`: the bytes written, or -1 with errno set.
// On Windows one WriteFile of at most 2^30 bytes, errno set from its error (EPIPE for a pipe
// whose reader has gone).
ssize_t ecrit(int fd, const char* d, std::size_t n);

// Standard output, written in blocks: what is added goes out once a block is full, or at
// envoie(). Throws Erreurfichier, or Lecteurparti.
class Sortie {
  public:
    void ajoute(std::string_view octets);
    void envoie();

  private:
    std::string tampon_;
};

// Writes `octets` on standard output at once.
void ecrissortie(std::string_view octets);

// Writes `octets` on standard error, as well as it can: a failure there has nowhere to be told.
void ecriserreurs(std::string_view octets);
