#pragma once

// Runs one of the tree's programs from a test, as a user does: its arguments, standard input
// and environment; gives back what it wrote and how it ended. In a cross-build it runs under the
// emulator that runs the tests (HALVORAN_EMULATEUR: its command line, "|" between the words,
// empty otherwise; halvoran_processus in tests/CMakeLists.txt defines it).
//
// Through posix_spawn, not QProcess: under qemu-user, which runs the arm64 build's tests, Qt's
// process start asks the kernel for a process descriptor with a clone flag that qemu refuses
// ("fork failure: Invalid argument"). On Windows, which has no posix_spawn, through QProcess.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#ifdef _WIN32
#include <QProcess>
#else
#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>
#include <vector>
#endif

struct Execution {
    QString echec;      // why it could not be started, or empty
    bool finie = false; // it ended within the time allowed (else it was killed)
    int statut = -1;    // its exit status; -1 when a signal ended it
    QByteArray sortie;  // its standard output, when read
    QByteArray erreurs; // its standard error, when read
};

// Runs `programme` with `arguments` and `environnement`, gives it `entree` on its standard input
// and waits up to `delai` ms for its end. Its standard output and error are read when `lit`, and
// go on to the test's own otherwise.
#ifdef _WIN32
inline Execution execute(const QString& programme, const QStringList& arguments,
                         const QProcessEnvironment& environnement, const QByteArray& entree,
                         bool lit, int delai) {
    Execution e;
    QProcess p;
    p.setProcessEnvironment(environnement);
    p.setProcessChannelMode(lit ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
    p.start(programme, arguments);
    if (!p.waitForStarted(delai)) {
        e.echec = p.errorString();
        return e;
    }
    const QDeadlineTimer fin(delai);
    p.write(entree);
    p.closeWriteChannel();
    while (p.state() != QProcess::NotRunning && !fin.hasExpired()) {
        p.waitForFinished(static_cast<int>(qMin<qint64>(fin.remainingTime(), 100)));
        if (lit) {
            e.sortie += p.readAllStandardOutput();
            e.erreurs += p.readAllStandardError();
        }
    }
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return e;
    }
    if (lit) {
        e.sortie += p.readAllStandardOutput();
        e.erreurs += p.readAllStandardError();
    }
    e.finie = true;
    e.statut = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return e;
}
#else
inline Execution execute(const QString& programme, const QStringList& arguments,
                         const QProcessEnvironment& environnement, const QByteArray& entree,
                         bool lit, int delai) {
    QStringList commande = QStringLiteral(HALVORAN_EMULATEUR).split(u'|', Qt::SkipEmptyParts);
    commande << programme << arguments;
    std::vector<QByteArray> mots;
    for (const QString& m : commande) {
        mots.push_back(m.toLocal8Bit());
    }
    std::vector<QByteArray> variables;
    for (const QString& v : environnement.toStringList()) {
        variables.push_back(v.toLocal8Bit());
    }
    const auto pointeurs = [](std::vector<QByteArray>& textes) {
        std::vector<char*> p;
        for (QByteArray& t : textes) {
            p.push_back(t.data());
        }
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> argv = pointeurs(mots);
    std::vector<char*> envp = pointeurs(variables);

    // Pipes for standard input, output and error (only the first unless `lit`): the test's end
    // of each, then the program's.
    Execution e;
    const std::size_t nombre = lit ? 3 : 1;
    std::array<std::array<int, 2>, 3> tubes{{{-1, -1}, {-1, -1}, {-1, -1}}};
    const auto ferme = [](int& fd) {
        if (fd >= 0) {
            close(fd);
            fd = -1;
        }
    };
    for (std::size_t i = 0; i < nombre; ++i) {
        if (pipe2(tubes[i].data(), O_CLOEXEC) != 0) {
            e.echec = QStringLiteral("pipe: ") + qt_error_string(errno);
            for (auto& t : tubes) {
                ferme(t[0]);
                ferme(t[1]);
            }
            return e;
        }
    }
    // [0] becomes the test's end of each pipe, [1] the program's.
    std::swap(tubes[0][0], tubes[0][1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (std::size_t i = 0; i < nombre; ++i) {
        posix_spawn_file_actions_adddup2(&actions, tubes[i][1], static_cast<int>(i));
    }
    pid_t pid = 0;
    const int code = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    for (auto& t : tubes) {
        ferme(t[1]);
    }
    if (code != 0) {
        e.echec = QStringLiteral("posix_spawn: ") + qt_error_string(code);
        for (auto& t : tubes) {
            ferme(t[0]);
        }
        return e;
    }

    // A program that stops reading its input must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    for (auto& t : tubes) {
        if (t[0] >= 0) {
            fcntl(t[0], F_SETFL, fcntl(t[0], F_GETFL) | O_NONBLOCK);
        }
    }
    if (entree.isEmpty()) {
        ferme(tubes[0][0]);
    }
    qsizetype ecrit = 0;
    const QDeadlineTimer fin(delai);
    while (!fin.hasExpired()) {
        std::array<pollfd, 3> attente{};
        nfds_t n = 0;
        for (std::size_t i = 0; i < tubes.size(); ++i) {
            if (tubes[i][0] >= 0) {
                attente[n++] = {tubes[i][0], static_cast<short>(i == 0 ? POLLOUT : POLLIN), 0};
            }
        }
        if (n == 0 || poll(attente.data(), n, static_cast<int>(fin.remainingTime())) <= 0) {
            break;
        }
        for (nfds_t i = 0; i < n; ++i) {
            if (attente[i].revents == 0) {
                continue;
            }
            if (attente[i].fd == tubes[0][0]) {
                const ssize_t w = write(tubes[0][0], entree.constData() + ecrit,
                                        static_cast<size_t>(entree.size() - ecrit));
                ecrit += w > 0 ? w : 0;
                if (w < 0 || ecrit == entree.size()) {
                    ferme(tubes[0][0]);
                }
                continue;
            }
            const std::size_t j = attente[i].fd == tubes[1][0] ? 1 : 2;
            std::array<char, 65536> morceau{};
            const ssize_t r = read(tubes[j][0], morceau.data(), morceau.size());
            if (r > 0) {
                (j == 1 ? e.sortie : e.erreurs).append(morceau.data(), r);
            } else if (r == 0 || errno != EAGAIN) {
                ferme(tubes[j][0]);
            }
        }
    }
    for (auto& t : tubes) {
        ferme(t[0]);
    }

    int etat = 0;
    pid_t fini = 0;
    while ((fini = waitpid(pid, &etat, WNOHANG)) == 0 && !fin.hasExpired()) {
        usleep(10000);
    }
    if (fini != pid) {
        kill(pid, SIGKILL);
        waitpid(pid, &etat, 0);
        return e;
    }
    e.finie = true;
    e.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    return e;
}
#endif
