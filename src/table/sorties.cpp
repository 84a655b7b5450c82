#include "sorties.h"

#include "console.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <locale.h>

#include <unistd.h>
#if __has_include(<poll.h>)
#include <poll.h>
#endif
#ifdef _WIN32
#include <cstdlib>
#include <windows.h>
#endif

namespace {

// What is written at once: large enough that a long table costs few system calls.
constexpr std::size_t bloc = 1 << 16;

#ifdef __GLIBC__
// The C library's message in French, when its French catalogue and locale are there.
QString systemefrancais(int numero) {
    static const locale_t francais = newlocale(LC_MESSAGES_MASK, "fr_FR.UTF-8", nullptr);
    static const locale_t c = newlocale(LC_MESSAGES_MASK, "C", nullptr);
    if (francais == nullptr || c == nullptr) {
        return {};
    }
    const QString t = QString::fromUtf8(strerror_l(numero, francais));
    if (t == QString::fromUtf8(strerror_l(numero, c))) {
        return {}; // untranslated
    }
    return t.isEmpty() ? t : t.front().toLower() + t.sliced(1);
}
#else
QString systemefrancais(int) {
    return {};
}
#endif

#ifdef _WIN32
// The errno value of a Windows error, 0 when none says as much.
int numerowindows(unsigned long code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:            // "the pipe is being closed"
    case ERROR_PIPE_NOT_CONNECTED: // Wine's word for a reader gone
        return EPIPE;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_READY: // a drive with no disk in it
        return ENXIO;
    default:
        return 0;
    }
}

// The French text of a Windows error: the two that have no errno value, else that value's.
QString textewindows(unsigned long code) {
    switch (code) {
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return QStringLiteral("nom de fichier incorrect");
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        // A table or a picture left open in a spreadsheet or a viewer, which locks it.
        return QStringLiteral("le fichier est ouvert dans un autre programme");
    default:
        const int numero = numerowindows(code);
        return numero != 0 ? texteerreur(numero) : QString();
    }
}
#endif

} // namespace

QString texteerreur(int numero) {
    switch (numero) {
    case 0:
        return QStringLiteral("le système n'en a pas dit la cause");
    case ENOENT:
        return QStringLiteral("dossier ou fichier introuvable");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission refusée");
    case EROFS:
        return QStringLiteral("système de fichiers en lecture seule");
    case ENOSPC:
        return QStringLiteral("plus de place sur le disque");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("quota de disque dépassé");
#endif
    case EISDIR:
        return QStringLiteral("c'est un dossier");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case ENAMETOOLONG:
        return QStringLiteral("nom trop long");
    case ELOOP:
        return QStringLiteral("trop de liens symboliques à suivre");
    case EIO:
        return QStringLiteral("erreur d'entrée-sortie");
    case EPIPE:
        return QStringLiteral("le lecteur est parti");
    case EBADF:
        return QStringLiteral("descripteur de fichier fermé");
    case EFBIG:
        return QStringLiteral("fichier trop gros");
    case ENOMEM:
        return QStringLiteral("plus assez de mémoire");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("aucun périphérique ne répond");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers ouverts");
    case ETXTBSY:
        return QStringLiteral("fichier en cours d'exécution");
    case EBUSY:
        return QStringLiteral("périphérique ou ressource occupé");
    default:
        if (const QString t = systemefrancais(numero); !t.isEmpty()) {
            return t;
        }
        return QStringLiteral("le système répond « %1 »")
            .arg(QString::fromLocal8Bit(std::strerror(numero)));
    }
}

QString texteflux(int numero) {
    return numero == EBADF ? QStringLiteral("elle est fermée") : texteerreur(numero);
}

int derniereerreur() {
    const int numero = errno;
#ifdef _WIN32
    // The call's own Windows error first (the reads clear it before): the C library says
    // EINVAL for many.
    if (const int pres = numerowindows(GetLastError()); pres != 0) {
        return pres;
    }
    if (numero == EINVAL) {
        if (const int pres = numerowindows(_doserrno); pres != 0) {
            return pres;
        }
    }
#endif
    return numero;
}

QString causesysteme() {
#ifdef _WIN32
    const DWORD code = GetLastError();
    if (const QString t = textewindows(code); !t.isEmpty()) {
        return t;
    }
    if (code != 0) {
        // No text of the program's own: the system's, in the user's language.
        return QStringLiteral("le système répond « %1 »")
            .arg(qt_error_string(static_cast<int>(code)));
    }
    return {};
#else
    return errno != 0 ? texteerreur(errno) : QString();
#endif
}

bool encore(int fd, bool ecriture) {
    if (errno == EINTR) {
        return true;
    }
#if __has_include(<poll.h>)
    if (errno == EAGAIN) {
        pollfd p{fd, static_cast<short>(ecriture ? POLLOUT : POLLIN), 0};
        ::poll(&p, 1, -1);
        return true;
    }
#else
    (void)fd;
    (void)ecriture;
#endif
    return false;
}

ssize_t ecrit(int fd, const char* d, std::size_t n) {
#ifdef _WIN32
    // Straight to Windows: its C library turns the error of a pipe whose reader has gone into
    // EINVAL, with no Windows error left to tell it from a real EINVAL.
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (h == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return -1;
    }
    DWORD ecrits = 0;
    SetLastError(0);
    if (!WriteFile(h, d, static_cast<DWORD>(std::min<std::size_t>(n, 1U << 30)), &ecrits,
                   nullptr)) {
        const DWORD code = GetLastError();
        const int numero = numerowindows(code);
        errno = numero != 0 ? numero : code == ERROR_INVALID_HANDLE ? EBADF : EIO;
        return -1;
    }
    return static_cast<ssize_t>(ecrits);
#else
    return ::write(fd, d, n);
#endif
}

void ecrissortie(std::string_view octets) {
    switch (ecrisconsole(STDOUT_FILENO, octets)) {
    case Console::ecrite:
        return;
    case Console::echec:
        throw Erreurfichier{QStringLiteral("impossible d'écrire sur la sortie standard : %1.")
                                .arg(texteflux(errno))};
    case Console::non:
        break;
    }
    while (!octets.empty()) {
        const ssize_t n = ecrit(STDOUT_FILENO, octets.data(), octets.size());
        if (n >= 0) {
            octets.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (encore(STDOUT_FILENO, true)) {
            continue;
        }
        const int numero = derniereerreur();
        if (numero == EPIPE) {
            throw Lecteurparti{};
        }
        throw Erreurfichier{QStringLiteral("impossible d'écrire sur la sortie standard : %1.")
                                .arg(texteflux(numero))};
    }
}

void Sortie::ajoute(std::string_view octets) {
    tampon_ += octets;
    if (tampon_.size() >= bloc) {
        envoie();
    }
}

void Sortie::envoie() {
    ecrissortie(tampon_);
    tampon_.clear();
}

void ecriserreurs(std::string_view octets) {
    if (ecrisconsole(STDERR_FILENO, octets) == Console::non) {
        std::fwrite(octets.data(), 1, octets.size(), stderr);
    }
}
