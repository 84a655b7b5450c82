#include "sorties.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <locale.h>

#include <unistd.h>
#if __has_include(<poll.h>)
#include <poll.h>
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
    return ::write(fd, d, static_cast<unsigned>(std::min<std::size_t>(n, 1U << 30)));
#else
    return ::write(fd, d, n);
#endif
}

void ecrissortie(std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t n = ecrit(STDOUT_FILENO, octets.data(), octets.size());
        if (n >= 0) {
            octets.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (encore(STDOUT_FILENO, true)) {
            continue;
        }
        if (errno == EPIPE) {
            throw Lecteurparti{};
        }
        throw Erreurfichier{QStringLiteral("impossible d'écrire sur la sortie standard : %1.")
                                .arg(texteflux(errno))};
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
