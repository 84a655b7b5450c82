#include "sorties.h"

#include <QSaveFile>

#include <cerrno>
#include <cstdio>

QString texteerreur(int numero) {
    switch (numero) {
    case ENOENT:
        return QStringLiteral("dossier ou fichier introuvable");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission refusée");
    case EROFS:
        return QStringLiteral("système de fichiers en lecture seule");
    case ENOSPC:
        return QStringLiteral("plus de place sur le disque");
#ifdef EDQUOT // not in mingw-w64's errno.h
    case EDQUOT:
        return QStringLiteral("quota de disque dépassé");
#endif
    case EISDIR:
        return QStringLiteral("c'est un dossier");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case ENAMETOOLONG:
        return QStringLiteral("nom trop long");
    case EIO:
        return QStringLiteral("erreur d'entrée-sortie");
    case EPIPE:
        return QStringLiteral("le lecteur est parti");
    default:
        return QStringLiteral("erreur système %1").arg(numero);
    }
}

std::string lisentree() {
    std::string tout;
    char tampon[65536];
    for (;;) {
        const std::size_t n = std::fread(tampon, 1, sizeof tampon, stdin);
        tout.append(tampon, n);
        if (n < sizeof tampon) {
            if (std::ferror(stdin)) {
                throw Erreurfichier{QStringLiteral("impossible de lire l'entrée standard : %1.")
                                        .arg(texteerreur(errno))};
            }
            return tout;
        }
    }
}

void ecrissortie(std::string_view octets) {
    errno = 0;
    if (std::fwrite(octets.data(), 1, octets.size(), stdout) != octets.size() ||
        std::fflush(stdout) != 0) {
        throw Erreurfichier{QStringLiteral("impossible d'écrire sur la sortie standard : %1.")
                                .arg(texteerreur(errno))};
    }
}

void ecrisfichier(const QString& chemin, const QByteArray& octets) {
    QSaveFile fichier(chemin);
    const auto echec = [&](int numero) {
        return Erreurfichier{
            QStringLiteral("impossible d'écrire « %1 » : %2.").arg(chemin, texteerreur(numero))};
    };
    errno = 0;
    if (!fichier.open(QIODevice::WriteOnly)) {
        throw echec(errno);
    }
    errno = 0;
    if (fichier.write(octets) != octets.size() || !fichier.commit()) {
        throw echec(errno);
    }
}
