#include "fichier.h"

#include "sorties.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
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
    QString cause;
};

Echec echec(int numero) {
    return {texteerreur(numero)};
}

// QSaveFile failed: the system's cause, else Qt's own words for it. A file it may not replace
// (read-only on Windows, another's on Unix) it refuses itself, leaving no cause.
Echec echecqt(const QSaveFile& f) {
    if (QString t = causesysteme(); !t.isEmpty()) {
        return {t};
    }
    if (const QFileInfo i(f.fileName()); i.exists() && !i.isWritable()) {
        return echec(EACCES);
    }
    return f.errorString().isEmpty()
               ? echec(0)
               : Echec{QStringLiteral("le système répond « %1 »").arg(f.errorString())};
}

// What the name finally names, its links followed as the system follows them (at most 40).
fs::path cible(fs::path p) {
    for (int liens = 0;; ++liens) {
        std::error_code e;
        if (!fs::is_symlink(fs::symlink_status(p, e))) {
            return p;
        }
        if (liens == 40) {
            throw echec(ELOOP);
        }
        const fs::path vers = fs::read_symlink(p, e);
        if (e) {
            throw echec(e.value());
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
        throw echec(derniereerreur());
    }
    const char* d = octets.constData();
    auto reste = static_cast<std::size_t>(octets.size());
    while (reste > 0) {
        const ssize_t n = ecrit(fd, d, reste);
        if (n >= 0) {
            d += n;
            reste -= static_cast<std::size_t>(n);
        } else if (!encore(fd, true)) {
            const int numero = derniereerreur();
            ::close(fd);
            throw echec(numero);
        }
    }
    if (::close(fd) != 0 && errno != EINTR) {
        throw echec(derniereerreur());
    }
}

// No cause left from a call that succeeded: the system's cause is read after each step.
void efface() {
    errno = 0;
#ifdef _WIN32
    SetLastError(0);
#endif
}

void remplace(const fs::path& p, const QByteArray& octets) {
    QSaveFile fichier(qt(p));
    efface();
    if (!fichier.open(QIODevice::WriteOnly)) {
        throw echecqt(fichier);
    }
    efface();
    if (fichier.write(octets) != octets.size() || !fichier.commit()) {
        throw echecqt(fichier);
    }
}

} // namespace

void ecrisfichier(const QString& chemin, const QByteArray& octets) {
    try {
        const fs::path p = cible(natif(chemin));
        std::error_code e;
        switch (fs::status(p, e).type()) {
        case fs::file_type::directory:
            throw echec(EISDIR);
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
            QStringLiteral("impossible d'écrire « %1 » : %2.").arg(chemin, e.cause)};
    }
}
