// The key filter of the eight fields: only digits and the separator in force can be typed;
// keys that give no character, and Tab, keep working. Composed text (dead keys, compose
// sequences, input methods) passes the same filter; the keypad's decimal key types the
// separator in force.

#include "banc.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

// Checks which input gets into the text of the window's number fields by three routes: simulated
// key clicks, key events built by hand with a given text, and input method commits. Qt Test calls
// a slot once for each row that its _data twin adds, and each call builds its own Banc, so no
// field text or separator carries over from one row to the next. A test shows the window, fills or
// clears a field, clicks it, places the cursor where that matters, sends the input and compares
// the whole text. Where the separator matters, it is given to Banc's constructor, before the
// window is shown.
class Clavier : public QObject {
    Q_OBJECT

  private slots:
    void frappe_data();
    void frappe();
    void x11_data();
    void x11();
    void touslesChamps();
    void pave_data();
    void pave();
    void compose_data();
    void compose();
    void remplacement_data();
    void remplacement();
};

// Plain literals suit the QString columns because Qt Test turns a const char* into a QString, read
// as UTF-8. The other columns need a value of their exact type, hence QChar(u',') and the empty
// sequence `rien`.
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
    // Each character is judged alone, not the number it would make, so a second separator stays.
    QTest::newRow("deux separateurs") << QChar(u'.') << "" << rien << "1..3"
                                      << "1..3";
    // The exponent mark goes with the other letters, in either case, so only the 5 is left.
    QTest::newRow("signes lettres blancs") << QChar(u'.') << "" << rien << "-+aZeE 5"
                                           << "5";
    // Backspace comes with the control character \b as its text, so it is dropped like other
    // characters that are neither digit nor separator. Delete, in the next row, still works.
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
    // Shift+Home selects all of "123", so a cut that got through would leave the field empty.
    QTest::newRow("ctrl x") << QChar(u'.') << "123" << QKeySequence("Shift+Home, Ctrl+X") << ""
                            << "123";
    QTest::newRow("ctrl z") << QChar(u'.') << "" << QKeySequence("Ctrl+Z") << ""
                            << "";
    // Shift+Insert gives no character, so it passes and the field pastes. The pasted text is not
    // filtered, hence the letters of the clipboard's "ab" in "1ab"; Ctrl+V, with the same
    // clipboard, leaves "1".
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
    // setText sends no key event, so the starting text does not go through the key filter.
    champ->setText(initial);
    QTest::mouseClick(champ, Qt::LeftButton);
    // The click leaves the cursor wherever it lands in the text; End gives the row a known start.
    // In "fleches", Home then Right move it from there to between 1 and 2, and the 5 makes "152".
    QTest::keyClick(champ, Qt::Key_End);
    if (!avant.isEmpty()) {
        QTest::keySequence(champ, avant);
    }
    QTest::keyClicks(champ, tape);
    QCOMPARE(champ->text(), attendu);
    // Dropped keys are dropped silently: no box opens, not even after the row that presses Return.
    QCOMPARE(banc.boites.size(), 0u);
}

// The same keys as a real X11 server delivers them, with their control characters as text.
void Clavier::x11_data() {
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    // Delete has a control character as its text here, yet must still act: with the cursor before
    // the 3, "123" becomes "12".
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
    // This row adds a character, which shows that an event built by hand does reach the field; an
    // unchanged "123" in the rows above is therefore input that was dropped.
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
    // A digit, so that a paste let through by Ctrl+V would show as "1239".
    QApplication::clipboard()->setText(QStringLiteral("9"));
    QLineEdit* champ = banc.fenetre->Edit3;
    champ->setText(QStringLiteral("123"));
    QTest::mouseClick(champ, Qt::LeftButton);
    // At the end of the text Delete would have nothing to remove and its row would prove nothing,
    // so that key starts one place to the left.
    QTest::keyClick(champ, touche == Qt::Key_Delete ? Qt::Key_Left : Qt::Key_End);
    // Built by hand because QTest::keyClick chooses the text from the key, while here the row must
    // set it. sendEvent returns once the field has handled the event, so the text can be compared
    // without waiting.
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
        // Under "," the sign, the point and the letter go and the last character stays, which
        // leaves "12,".
        QTest::keyClicks(c, "-1.a2,");
        QCOMPARE(c->text(), QStringLiteral("12,"));
    }
}

// The keypad's decimal key means the separator, whatever its layout gives ("." on a French
// keypad): typing 1, that key, 3 must not leave 13 and a radius a hundred times off. The main
// keyboard's other separator stays dropped.
void Clavier::pave_data() {
    QTest::addColumn<QChar>("separateur");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<QString>("attendu");
    const int pave = Qt::KeypadModifier;
    QTest::newRow("pave point sous virgule") << QChar(u',') << int(Qt::Key_Period) << pave << "1,3";
    QTest::newRow("pave point sous point") << QChar(u'.') << int(Qt::Key_Period) << pave << "1.3";
    QTest::newRow("pave virgule sous point") << QChar(u'.') << int(Qt::Key_Comma) << pave << "1.3";
    QTest::newRow("pave virgule sous virgule")
        << QChar(u',') << int(Qt::Key_Comma) << pave << "1,3";
    QTest::newRow("point principal sous virgule")
        << QChar(u',') << int(Qt::Key_Period) << 0 << "13";
    QTest::newRow("virgule principale sous point")
        << QChar(u'.') << int(Qt::Key_Comma) << 0 << "13";
    // Being on the keypad is not enough: plus is not turned into the separator, and 1, plus, 3
    // leave "13".
    QTest::newRow("pave plus sous virgule") << QChar(u',') << int(Qt::Key_Plus) << pave << "13";
    // With Ctrl held, the decimal key no longer stands for the separator and adds nothing.
    QTest::newRow("ctrl pave point") << QChar(u',') << int(Qt::Key_Period)
                                     << int(Qt::KeypadModifier | Qt::ControlModifier) << "13";
}

void Clavier::pave() {
    QFETCH(QChar, separateur);
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(QString, attendu);
    Banc banc(QDate(2003, 4, 29), separateur);
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    for (QLineEdit* champ : {f.Edit1, f.Edit8}) {
        champ->clear();
        QTest::mouseClick(champ, Qt::LeftButton);
        // The digits carry the keypad modifier too, as when the whole number is typed there; this
        // also checks that the modifier does not stop a digit.
        QTest::keyClick(champ, Qt::Key_1, Qt::KeypadModifier);
        QTest::keyClick(champ, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
        QTest::keyClick(champ, Qt::Key_3, Qt::KeypadModifier);
        QCOMPARE(champ->text(), attendu);
    }
    QCOMPARE(banc.boites.size(), 0u);
}

// A dead key, a compose sequence or an input method hands the field a commit string instead of
// key presses (dead_circumflex then e commits "ê"): each of its characters passes the filter.
void Clavier::compose_data() {
    QTest::addColumn<QChar>("separateur");
    QTest::addColumn<QString>("commis");
    QTest::addColumn<QString>("attendu"); // after "12", the cursor at the end
    QTest::newRow("circonflexe e") << QChar(u',') << "ê"
                                   << "12";
    QTest::newRow("trema u") << QChar(u',') << "ü"
                             << "12";
    QTest::newRow("circonflexe 1 exposant") << QChar(u',') << "¹"
                                            << "12";
    QTest::newRow("accent seul") << QChar(u',') << "^"
                                 << "12";
    // A full-width 3 is a decimal digit to Unicode, and QChar::isDigit accepts it; the filter must
    // not, so a test by that function would fail this row.
    QTest::newRow("chiffres pleine chasse") << QChar(u',') << "３"
                                            << "12";
    QTest::newRow("chiffre compose") << QChar(u',') << "5"
                                     << "125";
    // Filtered character by character: "é" and "." go, "4", "," and "5" stay in order, and "12"
    // becomes "124,5".
    QTest::newRow("melange garde chiffres et separateur") << QChar(u',') << "é4,.5"
                                                          << "124,5";
    QTest::newRow("point sous point") << QChar(u'.') << "4.5,"
                                      << "124.5";
    QTest::newRow("controle") << QChar(u',') << "\b\r7"
                              << "127";
}

void Clavier::compose() {
    QFETCH(QChar, separateur);
    QFETCH(QString, commis);
    QFETCH(QString, attendu);
    Banc banc(QDate(2003, 4, 29), separateur);
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    for (QLineEdit* champ : {f.Edit3, f.Edit6}) {
        champ->setText(QStringLiteral("12"));
        QTest::mouseClick(champ, Qt::LeftButton);
        QTest::keyClick(champ, Qt::Key_End);
        // What Qt's compose input context sends the focused field.
        QInputMethodEvent composition;
        composition.setCommitString(commis);
        QApplication::sendEvent(champ, &composition);
        QCOMPARE(champ->text(), attendu);
        // The cursor must follow the characters kept, not the length of the commit: after "é4,.5"
        // it stands at 5, the end of "124,5".
        QCOMPARE(champ->cursorPosition(), attendu.size());
    }
}

// An input method may commit text in place of characters around the cursor. A commit the filter
// drops whole must not delete what was typed; one that keeps characters replaces as asked.
void Clavier::remplacement_data() {
    QTest::addColumn<QString>("commis");
    QTest::addColumn<QString>("attendu"); // from "12", the cursor at the end
    QTest::newRow("chiffre remplace le dernier") << "7"
                                                 << "17";
    // Were the replacement still carried out with the emptied commit, the 2 would be deleted and
    // "1" left.
    QTest::newRow("lettre ne supprime rien") << "ê"
                                             << "12";
    QTest::newRow("lettre et chiffre remplacent") << "ê7"
                                                  << "17";
}

void Clavier::remplacement() {
    QFETCH(QString, commis);
    QFETCH(QString, attendu);
    Banc banc(QDate(2003, 4, 29), u',');
    QVERIFY(banc.montre());
    QLineEdit* champ = banc.fenetre->Edit2;
    champ->setText(QStringLiteral("12"));
    QTest::mouseClick(champ, Qt::LeftButton);
    QTest::keyClick(champ, Qt::Key_End);
    QInputMethodEvent composition;
    // Replaces one character starting one before the cursor. In "12" with the cursor at 2 that is
    // the 2, so a commit of "7" gives "17".
    composition.setCommitString(commis, -1, 1);
    QApplication::sendEvent(champ, &composition);
    QCOMPARE(champ->text(), attendu);
}

// The main made here creates the QApplication the widgets need before it runs the slots. The class
// has Q_OBJECT in a .cpp file, so the moc output must be included after it.
QTEST_MAIN(Clavier)
#include "clavier_test.moc"
