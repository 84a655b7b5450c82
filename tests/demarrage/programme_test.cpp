// The program from the outside: it ignores its command line and ends with exit status 0 once
// its window has been closed, or 1 when no desktop can be reached. The build under test closes
// its window at the first frame.

#include "processus.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the program writes on standard error when no desktop can be reached, written out here.
constexpr char16_t lignesansbureau[] =
    u"Halvoran : aucun bureau n'a pu être joint ; la fenêtre ne peut pas s'ouvrir.\n";

// Runs the program with `arguments` and `environnement` and waits a minute at most for its end;
// reads its standard error when `lit`.
Execution lance(const QStringList& arguments, const QProcessEnvironment& environnement, bool lit) {
    return execute(QStringLiteral(HALVORAN_PREMIERE), arguments, environnement, {}, lit, 60000);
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
    const Execution fin = lance(QStringList(), environnement, true);
    QVERIFY2(fin.echec.isEmpty(), qPrintable(fin.echec));
    QVERIFY2(fin.finie, "the program did not end");
    const QString erreur = QString::fromUtf8(fin.erreurs);
    QCOMPARE(fin.statut, 1);
    QVERIFY2(erreur.count(QString::fromUtf16(lignesansbureau)) == 1, qPrintable(erreur));
    // Qt's English hint is replaced, not added to.
    QVERIFY2(!erreur.contains(QLatin1String("failed to start")), qPrintable(erreur));
}

QTEST_GUILESS_MAIN(Demarragetest)
#include "programme_test.moc"
