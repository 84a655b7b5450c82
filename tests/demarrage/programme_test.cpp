// The program from the outside: it ignores its command line and ends with exit status 0 once
// its window has been closed, or 1 when no desktop can be reached (on Windows after Qt's own
// box, which the user closes). The build under test closes its window at the first frame.

#include "processus.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#ifdef _WIN32
#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>
#endif

namespace {

// What the program writes on standard error when no desktop can be reached, written out here.
constexpr char16_t lignesansbureau[] =
    u"Halvoran : aucun bureau n'a pu être joint ; la fenêtre ne peut pas s'ouvrir.\n";

// Runs the program with `arguments` and `environnement` and waits a minute at most for its end;
// reads its standard error when `lit`.
Execution lance(const QStringList& arguments, const QProcessEnvironment& environnement, bool lit) {
    return execute(QStringLiteral(HALVORAN_PREMIERE), arguments, environnement, {}, lit, 60000);
}

#ifdef _WIN32
// On Windows a program without a console that cannot load its platform says so first in a box
// of Qt's own, an English one, before the fatal message: this answers it with OK, as a user
// would, and keeps its text. Looks for a dialog box of a process of the program under test.
class Boiteqt {
  public:
    Boiteqt()
        : veille_([this] { guette(); }) {}
    ~Boiteqt() { arrete(); }
    Boiteqt(const Boiteqt&) = delete;
    Boiteqt& operator=(const Boiteqt&) = delete;
    // Stops looking; then texte() is the box's text, empty when none was seen.
    void arrete() {
        fin_ = true;
        if (veille_.joinable()) {
            veille_.join();
        }
    }
    [[nodiscard]] QString texte() const { return texte_; }

  private:
    struct Lecture {
        QString texte;
        bool message = false;
    };
    static bool duprogramme(HWND fenetre) {
        DWORD id = 0;
        GetWindowThreadProcessId(fenetre, &id);
        HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
        if (!p) {
            return false;
        }
        wchar_t chemin[MAX_PATH];
        DWORD taille = MAX_PATH;
        const bool lu = QueryFullProcessImageNameW(p, 0, chemin, &taille) != 0;
        CloseHandle(p);
        return lu && QString::fromWCharArray(chemin, static_cast<qsizetype>(taille))
                         .endsWith(QStringLiteral("halvoran-premiere.exe"), Qt::CaseInsensitive);
    }
    static BOOL CALLBACK voit(HWND fenetre, LPARAM moi) {
        wchar_t classe[16];
        if (GetClassNameW(fenetre, classe, 16) == 0 ||
            QString::fromWCharArray(classe) != u"#32770" || !duprogramme(fenetre)) {
            return TRUE;
        }
        // Found while Windows still builds it, the box may have its buttons and not yet its
        // text: taken only once it is shown with its message.
        Lecture lu;
        if (IsWindowVisible(fenetre)) {
            EnumChildWindows(
                fenetre,
                [](HWND enfant, LPARAM l) -> BOOL {
                    auto* lecture = reinterpret_cast<Lecture*>(l);
                    wchar_t t[1024];
                    const int n = GetWindowTextW(enfant, t, 1024);
                    lecture->texte.append(QString::fromWCharArray(t, n));
                    wchar_t sorte[16];
                    if (n > 0 && GetClassNameW(enfant, sorte, 16) != 0 &&
                        QString::fromWCharArray(sorte).compare(u"Static", Qt::CaseInsensitive) ==
                            0) {
                        lecture->message = true;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&lu));
        }
        if (!lu.message) {
            return TRUE;
        }
        auto* b = reinterpret_cast<Boiteqt*>(moi);
        b->texte_ = lu.texte;
        PostMessageW(fenetre, WM_COMMAND, IDOK, 0);
        b->vue_ = true;
        return FALSE;
    }
    void guette() {
        using namespace std::chrono_literals;
        while (!fin_ && !vue_) {
            EnumWindows(voit, reinterpret_cast<LPARAM>(this));
            std::this_thread::sleep_for(100ms);
        }
    }

    QString texte_;
    std::atomic<bool> fin_ = false;
    std::atomic<bool> vue_ = false;
    std::thread veille_;
};
#endif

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
    const Execution fin = lance(arguments, environnement, false);
    QVERIFY2(fin.echec.isEmpty(), qPrintable(fin.echec));
    QVERIFY2(fin.finie, "the window was not closed");
    QCOMPARE(fin.statut, 0);
}

void Demarragetest::sansbureau_data() {
    QTest::addColumn<QString>("plateforme");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("valeur");

#ifndef _WIN32
    // Windows has neither X11 nor Wayland; under Wine, DISPLAY is Wine's own.
    QTest::newRow("X11 sans DISPLAY") << QStringLiteral("xcb") << QString() << QString();
    QTest::newRow("serveur X absent")
        << QStringLiteral("xcb") << QStringLiteral("DISPLAY") << QStringLiteral(":987");
    QTest::newRow("Wayland sans compositeur")
        << QStringLiteral("wayland") << QStringLiteral("WAYLAND_DISPLAY")
        << QStringLiteral("halvoran-nul");
#endif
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
#ifndef _WIN32
    environnement.remove(QStringLiteral("DISPLAY"));
    environnement.remove(QStringLiteral("WAYLAND_DISPLAY"));
#endif
    environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution.path());
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), plateforme);
    if (!variable.isEmpty()) {
        environnement.insert(variable, valeur);
    }
#ifdef _WIN32
    Boiteqt boite;
#endif
    const Execution fin = lance(QStringList(), environnement, true);
#ifdef _WIN32
    boite.arrete();
    const QString texteboite = boite.texte();
    QVERIFY2(texteboite.contains(QLatin1String("no Qt platform plugin could be initialized")),
             qPrintable(texteboite));
#endif
    QVERIFY2(fin.echec.isEmpty(), qPrintable(fin.echec));
    QVERIFY2(fin.finie, "the program did not end");
    // Windows' standard error is in text mode: its lines end in CR LF.
    const QString erreur =
        QString::fromUtf8(fin.erreurs).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QCOMPARE(fin.statut, 1);
    QVERIFY2(erreur.count(QString::fromUtf16(lignesansbureau)) == 1, qPrintable(erreur));
    // Qt's English hint is replaced, not added to.
    QVERIFY2(!erreur.contains(QLatin1String("failed to start")), qPrintable(erreur));
}

QTEST_GUILESS_MAIN(Demarragetest)
#include "programme_test.moc"
