// The program from the outside: it ignores its command line and ends with exit status 0 once
// its window has been closed. The build under test closes its window at the first frame.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class Demarragetest : public QObject {
    Q_OBJECT

  private slots:
    void fermeture_data();
    void fermeture();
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

QTEST_GUILESS_MAIN(Demarragetest)
#include "demarrage_test.moc"
