// The program from the outside: it ignores its command line and ends with exit status 0 once
// its window has been closed, or 1 when no desktop can be reached. The build under test closes
// its window at the first frame.
//
// The program is started with posix_spawn, not QProcess: under qemu-user, which runs the arm64
// build's tests, Qt's process start asks the kernel for a process descriptor through a clone
// flag that qemu refuses ("fork failure: Invalid argument").

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

// What the program writes on standard error when no desktop can be reached, written out here.
constexpr char16_t lignesansbureau[] =
    u"Halvoran : aucun bureau n'a pu être joint ; la fenêtre ne peut pas s'ouvrir.\n";

// The program's run as seen from outside.
struct Fin {
    QString echec;        // why it could not be started or waited for, or empty
    bool finie = false;   // it ended within the time allowed
    bool normale = false; // by its own exit, not by a signal
    int statut = -1;      // its exit status
    QByteArray erreur;    // its standard error, when read
};

// Runs the program with `arguments` and the environment `environnement`, through the
// cross-build's emulator when there is one (its command line, "|" between the words), and waits
// for its end for up to a minute. Its standard error is read when `lit`, and goes on to the
// test's otherwise.
Fin lance(const QStringList& arguments, const QProcessEnvironment& environnement, bool lit) {
    QStringList commande = QStringLiteral(HALVORAN_EMULATEUR).split(u'|', Qt::SkipEmptyParts);
    commande << QStringLiteral(HALVORAN_PREMIERE) << arguments;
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

    Fin fin;
    int tube[2] = {-1, -1};
    if (lit && pipe2(tube, O_CLOEXEC) != 0) {
        fin.echec = QStringLiteral("pipe: ") + qt_error_string(errno);
        return fin;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (lit) {
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDERR_FILENO);
    }
    pid_t pid = 0;
    const int code = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (lit) {
        close(tube[1]);
    }
    if (code != 0) {
        fin.echec = QStringLiteral("posix_spawn: ") + qt_error_string(code);
        if (lit) {
            close(tube[0]);
        }
        return fin;
    }

    QDeadlineTimer delai(60000);
    int etat = 0;
    pid_t fini = 0;
    if (lit) {
        // Until the program and whatever it started close the pipe.
        pollfd attente{tube[0], POLLIN, 0};
        char morceau[4096];
        while (!delai.hasExpired() &&
               poll(&attente, 1, static_cast<int>(delai.remainingTime())) > 0) {
            const ssize_t lus = read(tube[0], morceau, sizeof morceau);
            if (lus <= 0) {
                break;
            }
            fin.erreur.append(morceau, static_cast<qsizetype>(lus));
        }
        close(tube[0]);
    }
    while ((fini = waitpid(pid, &etat, WNOHANG)) == 0 && !delai.hasExpired()) {
        QTest::qSleep(10);
    }
    if (fini != pid) {
        kill(pid, SIGKILL);
        waitpid(pid, &etat, 0);
        return fin;
    }
    fin.finie = true;
    fin.normale = WIFEXITED(etat);
    fin.statut = fin.normale ? WEXITSTATUS(etat) : -1;
    return fin;
}

} // namespace

class Demarragetest : public QObject {
    Q_OBJECT

  private slots:
    void fermeture_data();
    void fermeture();
    void sansbureau_data();
    void sansbureau();
};

void Demarragetest::fermeture_data() {
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("sans argument") << QStringList();
    // Qt would fail on an unknown platform plugin if it ever saw these.
    QTest::newRow("arguments ignorés") << QStringList{
        QStringLiteral("-platform"), QStringLiteral("inexistante"), QStringLiteral("fichier.txt")};
}

void Demarragetest::fermeture() {
    QFETCH(QStringList, arguments);

    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Fin fin = lance(arguments, environnement, false);
    QVERIFY2(fin.echec.isEmpty(), qPrintable(fin.echec));
    QVERIFY2(fin.finie, "the window was not closed");
    QVERIFY(fin.normale);
    QCOMPARE(fin.statut, 0);
}

void Demarragetest::sansbureau_data() {
    QTest::addColumn<QString>("plateforme");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("valeur");

    QTest::newRow("X11 sans DISPLAY") << QStringLiteral("xcb") << QString() << QString();
    QTest::newRow("serveur X absent")
        << QStringLiteral("xcb") << QStringLiteral("DISPLAY") << QStringLiteral(":987");
    QTest::newRow("Wayland sans compositeur")
        << QStringLiteral("wayland") << QStringLiteral("WAYLAND_DISPLAY")
        << QStringLiteral("halvoran-nul");
    QTest::newRow("plateforme inconnue") << QStringLiteral("inexistante") << QString() << QString();
}

// Qt cannot start: one French line on standard error and exit status 1, not an abort.
void Demarragetest::sansbureau() {
    QFETCH(QString, plateforme);
    QFETCH(QString, variable);
    QFETCH(QString, valeur);

    // A runtime folder of its own: no Wayland socket can be found there by chance.
    QTemporaryDir execution;
    QVERIFY(execution.isValid());
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.remove(QStringLiteral("DISPLAY"));
    environnement.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution.path());
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), plateforme);
    if (!variable.isEmpty()) {
        environnement.insert(variable, valeur);
    }
    const Fin fin = lance(QStringList(), environnement, true);
    QVERIFY2(fin.echec.isEmpty(), qPrintable(fin.echec));
    QVERIFY2(fin.finie, "the program did not end");
    const QString erreur = QString::fromUtf8(fin.erreur);
    QVERIFY(fin.normale);
    QCOMPARE(fin.statut, 1);
    QVERIFY2(erreur.count(QString::fromUtf16(lignesansbureau)) == 1, qPrintable(erreur));
    // Qt's English hint is replaced, not added to.
    QVERIFY2(!erreur.contains(QLatin1String("failed to start")), qPrintable(erreur));
}

QTEST_GUILESS_MAIN(Demarragetest)
#include "programme_test.moc"
