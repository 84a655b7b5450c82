// The key filter of the eight fields: only digits and the separator in force can be typed;
// keys that give no character, and Tab, keep working.

#include "banc.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>

class Clavier : public QObject {
    Q_OBJECT

  private slots:
    void frappe_data();
    void frappe();
    void x11_data();
    void x11();
    void touslesChamps();
};

void Clavier::frappe_data() {
    QTest::addColumn<QChar>("separateur");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QKeySequence>("avant"); // keys pressed first
    QTest::addColumn<QString>("tape");       // then this text, key by key
    QTest::addColumn<QString>("attendu");

    const QKeySequence rien;
    QTest::newRow("point sous virgule") << QChar(u',') << "" << rien << "1.3"
                                        << "13";
    QTest::newRow("virgule sous virgule") << QChar(u',') << "" << rien << "1,3"
                                          << "1,3";
    QTest::newRow("point sous point") << QChar(u'.') << "" << rien << "1.3"
                                      << "1.3";
    QTest::newRow("virgule sous point") << QChar(u'.') << "" << rien << "1,3"
                                        << "13";
    QTest::newRow("deux separateurs") << QChar(u'.') << "" << rien << "1..3"
                                      << "1..3";
    QTest::newRow("signes lettres blancs") << QChar(u'.') << "" << rien << "-+aZeE 5"
                                           << "5";
    QTest::newRow("retour arriere") << QChar(u'.') << "123" << QKeySequence(Qt::Key_Backspace) << ""
                                    << "123";
    QTest::newRow("suppression") << QChar(u'.') << "123" << QKeySequence("Home, Del") << ""
                                 << "23";
    QTest::newRow("fleches") << QChar(u'.') << "12" << QKeySequence("Home, Right") << "5"
                             << "152";
    QTest::newRow("fin") << QChar(u'.') << "12" << QKeySequence("Home, End") << "5"
                         << "125";
    QTest::newRow("ctrl v") << QChar(u'.') << "1" << QKeySequence("Ctrl+V") << ""
                            << "1";
    QTest::newRow("ctrl x") << QChar(u'.') << "123" << QKeySequence("Shift+Home, Ctrl+X") << ""
                            << "123";
    QTest::newRow("ctrl z") << QChar(u'.') << "" << QKeySequence("Ctrl+Z") << ""
                            << "";
    QTest::newRow("maj inser colle") << QChar(u'.') << "1" << QKeySequence("Shift+Ins") << ""
                                     << "1ab";
    QTest::newRow("entree echap") << QChar(u'.') << "1" << QKeySequence("Return, Esc") << "2"
                                  << "12";
}

void Clavier::frappe() {
    QFETCH(QChar, separateur);
    QFETCH(QString, initial);
    QFETCH(QKeySequence, avant);
    QFETCH(QString, tape);
    QFETCH(QString, attendu);
    Banc banc(QDate(2003, 4, 29), separateur);
    QVERIFY(banc.montre());
    QApplication::clipboard()->setText(QStringLiteral("ab"));
    QLineEdit* champ = banc.fenetre->Edit2;
    champ->setText(initial);
    QTest::mouseClick(champ, Qt::LeftButton);
    QTest::keyClick(champ, Qt::Key_End);
    if (!avant.isEmpty()) {
        QTest::keySequence(champ, avant);
    }
    QTest::keyClicks(champ, tape);
    QCOMPARE(champ->text(), attendu);
    QCOMPARE(banc.boites.size(), 0u);
}

// The same keys as a real X11 server delivers them, with their control characters as text.
void Clavier::x11_data() {
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("suppression 7f") << int(Qt::Key_Delete) << 0 << "\x7f"
                                    << "12";
    QTest::newRow("retour arriere 08") << int(Qt::Key_Backspace) << 0 << "\b"
                                       << "123";
    QTest::newRow("ctrl v 16") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16"
                               << "123";
    QTest::newRow("ctrl a 01 puis chiffre") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01"
                                            << "123";
    QTest::newRow("e accent aigu") << int(Qt::Key_Eacute) << 0 << "é"
                                   << "123";
    QTest::newRow("tabulation ctrl") << int(Qt::Key_I) << int(Qt::ControlModifier) << "\t"
                                     << "123";
    QTest::newRow("chiffre du pave") << int(Qt::Key_4) << int(Qt::KeypadModifier) << "4"
                                     << "1234";
}

void Clavier::x11() {
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    QApplication::clipboard()->setText(QStringLiteral("9"));
    QLineEdit* champ = banc.fenetre->Edit3;
    champ->setText(QStringLiteral("123"));
    QTest::mouseClick(champ, Qt::LeftButton);
    QTest::keyClick(champ, touche == Qt::Key_Delete ? Qt::Key_Left : Qt::Key_End);
    QKeyEvent pression(QEvent::KeyPress, touche, Qt::KeyboardModifiers(modificateurs), texte);
    QApplication::sendEvent(champ, &pression);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::KeyboardModifiers(modificateurs), texte);
    QApplication::sendEvent(champ, &relache);
    QCOMPARE(champ->text(), attendu);
}

// All eight fields filter, the picker's own field does not.
void Clavier::touslesChamps() {
    Banc banc(QDate(2003, 4, 29), u',');
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    for (QLineEdit* c : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit8}) {
        c->clear();
        QTest::mouseClick(c, Qt::LeftButton);
        QTest::keyClicks(c, "-1.a2,");
        QCOMPARE(c->text(), QStringLiteral("12,"));
    }
}

QTEST_MAIN(Clavier)
#include "clavier_test.moc"
