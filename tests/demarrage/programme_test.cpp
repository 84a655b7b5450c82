// The program from the outside: it ignores its command line and ends with exit status 0 once
// its window has been closed, or 1 when no desktop can be reached. The build under test closes
// its window at the first frame.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the program writes on standard error when no desktop can be reached, written out here.
constexpr char16_t lignesansbureau[] =
    u"Halvoran : aucun bureau n'a pu être joint ; la fenêtre ne peut pas s'ouvrir.\n";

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

    QProcess programme;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programme.setProcessEnvironment(environnement);
    programme.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programme.start(QStringLiteral(HALVORAN_PREMIERE), arguments);
    QVERIFY2(programme.waitForStarted(), qPrintable(programme.errorString()));
    QVERIFY2(programme.waitForFinished(60000), "the window was not closed");
    QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programme.exitCode(), 0);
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
    QProcess programme;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.remove(QStringLiteral("DISPLAY"));
    environnement.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution.path());
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), plateforme);
    if (!variable.isEmpty()) {
        environnement.insert(variable, valeur);
    }
    programme.setProcessEnvironment(environnement);
    programme.start(QStringLiteral(HALVORAN_PREMIERE), QStringList());
    QVERIFY2(programme.waitForStarted(), qPrintable(programme.errorString()));
    QVERIFY2(programme.waitForFinished(60000), "the program did not end");
    const QString erreur = QString::fromUtf8(programme.readAllStandardError());
    QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programme.exitCode(), 1);
    QVERIFY2(erreur.count(QString::fromUtf16(lignesansbureau)) == 1, qPrintable(erreur));
    // Qt's English hint is replaced, not added to.
    QVERIFY2(!erreur.contains(QLatin1String("failed to start")), qPrintable(erreur));
}

QTEST_GUILESS_MAIN(Demarragetest)
#include "programme_test.moc"
