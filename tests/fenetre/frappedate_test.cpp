// A date typed into the picker the way people type it, separators included, in the short date
// format of French, American and German users: the date it gives, nothing computed while
// typing, and the figures Calcul then shows.

#include "banc.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

namespace {

// The picker's own field, where the user clicks and types.
QLineEdit* champdate(const TForm1& f) {
    return f.datepick->findChild<QLineEdit*>();
}

// A click into the first part of the date, as a user starts typing a date.
void cliquepremier(TForm1& f) {
    QLineEdit* champ = champdate(f);
    const int avant = champ->cursorPosition();
    champ->setCursorPosition(1);
    const QPoint point = champ->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    champ->setCursorPosition(avant);
    QTest::mouseClick(champ, Qt::LeftButton, {}, point);
    QCoreApplication::processEvents(); // as between a user's click and key
}

// Types `texte` into the focused control key by key; with `maj`, each key with Shift held as
// on a French keyboard, where the digits and "/" need it: Shift's own press and release come
// too, as a real keyboard sends them.
void tape(const QString& texte, bool maj) {
    QWidget* cible = QApplication::focusWidget();
    if (!maj) {
        QTest::keyClicks(cible, texte);
        return;
    }
    for (const QChar c : texte) {
        QTest::keyPress(cible, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyClick(cible, c.toLatin1(), Qt::ShiftModifier);
        QTest::keyRelease(cible, Qt::Key_Shift, Qt::NoModifier);
    }
}

// The locale of the window for one test, the usual one restored afterwards.
struct Localeprovisoire {
    explicit Localeprovisoire(const QLocale& locale) { QLocale::setDefault(locale); }
    ~Localeprovisoire() { QLocale::setDefault(QLocale::c()); }
    Localeprovisoire(const Localeprovisoire&) = delete;
    Localeprovisoire& operator=(const Localeprovisoire&) = delete;
};

// Turns the wheel by `crans` notches over the middle of `w` (negative: towards the user). Marked
// as coming from the desktop, as Qt Test marks its keys, so that Qt gives the focus by the
// wheel and passes an ignored turn on to the parents as it does for a real wheel.
void molette(QWidget* w, int crans) {
    const QPointF centre = QRectF(w->rect()).center();
    QWheelEvent roue(centre, w->mapToGlobal(centre), QPoint(), QPoint(0, 120 * crans), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&roue);
    QApplication::instance()->notify(w, &roue);
}

} // namespace

class Frappedate : public QObject {
    Q_OBJECT

  private slots:
    void frappe_data();
    void frappe();
    void format_data();
    void format();
    void molettesansfocus();
    void molettefocus();
    void molettedefile();
};

void Frappedate::frappe_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("maj");     // each key typed with Shift held
    QTest::addColumn<QString>("tape"); // "\b" is Backspace
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("label1"); // after Calcul; empty when not checked
    QTest::addColumn<QString>("label2");

    // clang-format off
    QTest::newRow("fr 29/04/2003")   << "fr_FR" << false << "29/04/2003" << QDate(2003, 4, 29) << "14,28 °" << "2 h 16 min";
    QTest::newRow("fr 02/03/2024")   << "fr_FR" << false << "02/03/2024" << QDate(2024, 3, 2) << "" << "";
    QTest::newRow("fr 22/3/2024")    << "fr_FR" << false << "22/3/2024" << QDate(2024, 3, 22) << "" << "";
    QTest::newRow("fr 2/3/2024")     << "fr_FR" << false << "2/3/2024" << QDate(2024, 3, 2) << "" << "";
    QTest::newRow("fr 15/06/1900")   << "fr_FR" << false << "15/06/1900" << QDate(1900, 6, 15) << "" << "";
    QTest::newRow("fr 21/12/2024")   << "fr_FR" << false << "21/12/2024" << QDate(2024, 12, 21) << "-23,45 °" << "18 h 0 min";
    QTest::newRow("fr 1/1/1901")     << "fr_FR" << false << "1/1/1901" << QDate(1901, 1, 1) << "-23,08 °" << "18 h 43 min";
    QTest::newRow("fr 31/12/1900")   << "fr_FR" << false << "31/12/1900" << QDate(1900, 12, 31) << "-23 °" << "18 h 47 min";
    QTest::newRow("fr digits only")  << "fr_FR" << false << "29042003" << QDate(2003, 4, 29) << "14,28 °" << "2 h 16 min";
    QTest::newRow("fr backspace day")  << "fr_FR" << false << "28\b9/04/2003" << QDate(2003, 4, 29) << "" << "";
    QTest::newRow("fr backspace month") << "fr_FR" << false << "29/05\b4/2003" << QDate(2003, 4, 29) << "" << "";
    QTest::newRow("fr backspace year") << "fr_FR" << false << "29/04/2030\b\b03" << QDate(2003, 4, 29) << "" << "";
    QTest::newRow("en 4/29/2003")    << "en_US" << false << "4/29/2003" << QDate(2003, 4, 29) << "14.28 °" << "2 h 16 min";
    QTest::newRow("en 06/21/2024")   << "en_US" << false << "06/21/2024" << QDate(2024, 6, 21) << "23.45 °" << "5 h 58 min";
    QTest::newRow("en 12/21/2024")   << "en_US" << false << "12/21/2024" << QDate(2024, 12, 21) << "-23.45 °" << "18 h 0 min";
    QTest::newRow("en 1/2/1901")     << "en_US" << false << "1/2/1901" << QDate(1901, 1, 2) << "-23 °" << "18 h 47 min";
    QTest::newRow("de 29.04.2003")   << "de_DE" << false << "29.04.2003" << QDate(2003, 4, 29) << "14,28 °" << "2 h 16 min";
    QTest::newRow("de 21.6.2024")    << "de_DE" << false << "21.6.2024" << QDate(2024, 6, 21) << "23,45 °" << "5 h 58 min";
    QTest::newRow("de 1.1.1901")     << "de_DE" << false << "1.1.1901" << QDate(1901, 1, 1) << "-23,08 °" << "18 h 43 min";
    QTest::newRow("fr azerty 29/04/2003") << "fr_FR" << true << "29/04/2003" << QDate(2003, 4, 29) << "14,28 °" << "2 h 16 min";
    QTest::newRow("fr azerty 2/3/2024")   << "fr_FR" << true << "2/3/2024" << QDate(2024, 3, 2) << "" << "";
    QTest::newRow("fr azerty backspace")  << "fr_FR" << true << "28\b9/04/2003" << QDate(2003, 4, 29) << "" << "";
    // clang-format on
}

// Typed after a click into the first part; nothing computed until Calcul, which then shows the
// figures of the typed date.
void Frappedate::frappe() {
    QFETCH(QString, locale);
    QFETCH(bool, maj);
    QFETCH(QString, tape);
    QFETCH(QDate, date);
    QFETCH(QString, label1);
    QFETCH(QString, label2);
    const Localeprovisoire provisoire{QLocale(locale)};
    Banc banc(QDate(2026, 12, 21), QLocale().decimalPoint().front());
    TForm1& f = *banc.fenetre;
    QVERIFY(banc.montre());
    const QString avant = f.Label1->text();
    cliquepremier(f);
    ::tape(tape, maj);
    QCOMPARE(f.datepick->date(), date);
    QCOMPARE(f.Label1->text(), avant);
    if (!label1.isEmpty()) {
        QTest::mouseClick(f.Calcul, Qt::LeftButton);
        QCOMPARE(f.Label1->text(), label1);
        QCOMPARE(f.Label2->text(), label2);
        QCOMPARE(banc.vues(), QStringList());
    }
}

void Frappedate::format_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("litteraux");
    QTest::newRow("fr") << "dd/MM/yyyy" << QStringList{"", "/", "/", ""};
    QTest::newRow("en") << "M/d/yyyy" << QStringList{"", "/", "/", ""};
    QTest::newRow("ko") << "yyyy. M. d." << QStringList{"", ". ", ". ", "."};
    QTest::newRow("quoted") << "d 'de' MMMM 'l''an' yyyy" << QStringList{"", " de ", " l'an ", ""};
}

// The separators read from a format, quoted text included.
void Frappedate::format() {
    QFETCH(QString, format);
    QFETCH(QStringList, litteraux);
    QCOMPARE(separateursdate(format), litteraux);
}

// The wheel over the picker while another control has the focus changes nothing.
void Frappedate::molettesansfocus() {
    Banc banc(QDate(2026, 12, 21));
    TForm1& f = *banc.fenetre;
    QVERIFY(banc.montre());
    f.Edit3->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < 3; ++i) {
        molette(champdate(f), -1);
    }
    QCOMPARE(f.datepick->date(), QDate(2026, 12, 21));
    QCOMPARE(focus(), QStringLiteral("Edit3"));
}

// With the focus in the picker, the wheel steps the part under the caret, as typing does:
// nothing is computed.
void Frappedate::molettefocus() {
    Banc banc(QDate(2026, 12, 21));
    TForm1& f = *banc.fenetre;
    QVERIFY(banc.montre());
    const QString avant = f.Label1->text();
    cliquepremier(f);
    for (int i = 0; i < 3; ++i) {
        molette(champdate(f), -1);
    }
    QCOMPARE(f.datepick->date(), QDate(2026, 12, 18));
    QCOMPARE(f.Label1->text(), avant);
}

// In a window small enough to scroll, the wheel over a picker without the focus scrolls the
// view.
void Frappedate::molettedefile() {
    Banc banc(QDate(2026, 12, 21));
    TForm1& f = *banc.fenetre;
    QVERIFY(banc.montre());
    f.resize(470, 110);
    QScrollBar* barre = f.defilement->verticalScrollBar();
    QTRY_VERIFY(barre->isVisible());
    f.Calcul->setFocus(Qt::OtherFocusReason);
    QCOMPARE(barre->value(), 0);
    molette(champdate(f), -1);
    QCOMPARE(f.datepick->date(), QDate(2026, 12, 21));
    QVERIFY(barre->value() > 0);
}

QTEST_MAIN(Frappedate)
#include "frappedate_test.moc"
