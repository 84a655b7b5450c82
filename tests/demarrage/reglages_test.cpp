// Windows: the user changes the decimal symbol of the regional settings while the window is up,
// and the desktop announces it. The program reads the separator again, a number typed with the
// new symbol computes, and the key filter takes the new symbol and drops the old one. The
// user's symbol is put back at the end. Changes the settings of the whole Wine prefix: runs
// alone (RUN_SERIAL).

#include "application.h"
#include "banc.h"

#include <QTest>

#include <windows.h>

namespace {

QString symbole() {
    wchar_t tampon[8] = {};
    const int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, tampon, 8);
    return n > 0 ? QString::fromWCharArray(tampon, n - 1) : QString();
}

bool changesymbole(const QString& s) {
    return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL,
                          reinterpret_cast<const wchar_t*>(s.utf16())) != 0;
}

// As the desktop does: to every top-level window, with a time limit.
void diffuse(UINT message, const wchar_t* partie) {
    DWORD_PTR resultat = 0;
    SendMessageTimeoutW(HWND_BROADCAST, message, 0, reinterpret_cast<LPARAM>(partie),
                        SMTO_ABORTIFHUNG, 5000, &resultat);
}

} // namespace

class Reglages : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { avant_ = symbole(); }
    void cleanupTestCase() { changesymbole(avant_); }
    void annonce_data();
    void annonce();

  private:
    QString avant_;
};

void Reglages::annonce_data() {
    QTest::addColumn<QString>("message"); // "intl", "" (no part named) or "TaskbarCreated"
    QTest::addColumn<QString>("symbole"); // the user's new decimal symbol
    QTest::addColumn<QChar>("separateur");

    QTest::newRow("réglages régionaux, virgule") << "intl" << "," << QChar(u',');
    QTest::newRow("réglages régionaux, point") << "intl" << "." << QChar(u'.');
    QTest::newRow("réglages sans partie nommée, virgule") << "" << "," << QChar(u',');
    QTest::newRow("barre des tâches recréée, point") << "TaskbarCreated" << "." << QChar(u'.');
    QTest::newRow("deux caractères") << "intl" << ",," << QChar(u'.');
}

void Reglages::annonce() {
    QFETCH(QString, message);
    QFETCH(QString, symbole);
    QFETCH(QChar, separateur);

    // The other separator in force before, so that only a new reading gives the one wanted.
    const QChar autre = separateur == u',' ? QChar(u'.') : QChar(u',');
    Banc banc(QDate(2003, 4, 29), autre);
    QVERIFY(banc.montre());
    QVERIFY(changesymbole(symbole));
    QCOMPARE(::symbole(), symbole);
    QCOMPARE(separateurdecimal, autre); // nothing is read before the announcement
    if (message == u"TaskbarCreated") {
        diffuse(RegisterWindowMessageW(L"TaskbarCreated"), nullptr);
    } else {
        diffuse(WM_SETTINGCHANGE,
                message.isEmpty() ? nullptr : reinterpret_cast<const wchar_t*>(message.utf16()));
    }
    QTRY_COMPARE(separateurdecimal, separateur);

    // The measurement frame, typed with the separator now in force.
    TForm1& f = *banc.fenetre;
    const QString s(separateur);
    remplit(f, true,
            {QStringLiteral("1") + s + QStringLiteral("3"), QStringLiteral("45"),
             QStringLiteral("12"), QStringLiteral("23") + s + QStringLiteral("45")});
    QCOMPARE(f.Edit1->text(), QStringLiteral("1") + s + QStringLiteral("3"));
    QTest::mouseClick(f.commesure, Qt::LeftButton);
    QVERIFY2(banc.vues().isEmpty(), qPrintable(banc.vues().join(u'\n')));
    QVERIFY2(f.etikrayon->text().endsWith(QStringLiteral(" km")) && f.etikrayon->text().size() > 3,
             qPrintable(f.etikrayon->text()));
    // The other separator's key does nothing.
    saisit(f.Edit5, QStringLiteral("1") + autre + QStringLiteral("3"));
    QCOMPARE(f.Edit5->text(), QStringLiteral("13"));
}

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    Reglages test;
    return QTest::qExec(&test, argc, argv);
}

#include "reglages_test.moc"
