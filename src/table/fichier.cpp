#include "fichier.h"

#include "sorties.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

namespace fs = std::filesystem;

namespace {

fs::path natif(const QString& chemin) {
#ifdef _WIN32
    return fs::path(chemin.toStdWString());
#else
    return fs::path(QFile::encodeName(chemin).toStdString());
#endif
}

QString qt(const fs::path& p) {
#ifdef _WIN32
    return QString::fromStdWString(p.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(p.native()));
#endif
}

struct Echec {
    int numero;
};

// What the name finally names, its links followed as the system follows them (at most 40).
fs::path cible(fs::path p) {
    for (int liens = 0;; ++liens) {
        std::error_code e;
        if (!fs::is_symlink(fs::symlink_status(p, e))) {
            return p;
        }
        if (liens == 40) {
            throw Echec{ELOOP};
        }
        const fs::path vers = fs::read_symlink(p, e);
        if (e) {
            throw Echec{e.value()};
        }
        p = vers.is_absolute() ? vers : p.parent_path() / vers;
    }
}

// A FIFO or a device takes the bytes as they are; opened without O_CREAT, so that nothing is
// made if it has gone in the meantime.
void ecrisdirect(const fs::path& p, const QByteArray& octets) {
    int drapeaux = O_WRONLY;
#ifdef O_NOCTTY
    drapeaux |= O_NOCTTY;
#endif
#ifdef O_CLOEXEC
    drapeaux |= O_CLOEXEC;
#endif
    int fd = -1;
    do {
#ifdef _WIN32
        fd = ::_wopen(p.c_str(), drapeaux);
#else
        fd = ::open(p.c_str(), drapeaux);
#endif
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        throw Echec{errno};
    }
    const char* d = octets.constData();
    auto reste = static_cast<std::size_t>(octets.size());
    while (reste > 0) {
        const ssize_t n = ecrit(fd, d, reste);
        if (n >= 0) {
            d += n;
            reste -= static_cast<std::size_t>(n);
        } else if (!encore(fd, true)) {
            const int numero = errno;
            ::close(fd);
            throw Echec{numero};
        }
    }
    if (::close(fd) != 0 && errno != EINTR) {
        throw Echec{errno};
    }
}

void remplace(const fs::path& p, const QByteArray& octets) {
    QSaveFile fichier(qt(p));
    errno = 0;
    if (!fichier.open(QIODevice::WriteOnly)) {
        throw Echec{errno};
    }
    errno = 0;
    if (fichier.write(octets) != octets.size() || !fichier.commit()) {
        throw Echec{errno};
    }
}

} // namespace

void ecrisfichier(const QString& chemin, const QByteArray& octets) {
    try {
        const fs::path p = cible(natif(chemin));
        std::error_code e;
        switch (fs::status(p, e).type()) {
        case fs::file_type::directory:
            throw Echec{EISDIR};
        case fs::file_type::fifo:
        case fs::file_type::character:
        case fs::file_type::block:
        case fs::file_type::socket:
            ecrisdirect(p, octets);
            break;
        default:
            // A regular file, no file, or one the system does not show: the save says why.
            remplace(p, octets);
        }
    } catch (const Echec& e) {
        throw Erreurfichier{
            QStringLiteral("impossible d'écrire « %1 » : %2.").arg(chemin, texteerreur(e.numero))};
    }
}
