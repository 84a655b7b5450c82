// A date typed into the picker the way people type it, separators included, in the short date
// format of French, American and German users: the date it gives, nothing computed while
// typing, and the figures Calcul then shows.

#include "banc.h"

#include <QClipboard>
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

// A click into the first part of the date, as a user starts typing a date.
void cliquepremier(TForm1& f) {
    QLineEdit* champ = champdate(f);
    QTest::mouseClick(champ, Qt::LeftButton, {}, apres(champ, 1));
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
    void pardessus_data();
    void pardessus();
    void colle();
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

void Frappedate::pardessus_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("avant");   // the date shown before the typing
    QTest::addColumn<QString>("debut"); // after the click: "", "Home" or "Ctrl+A"
    QTest::addColumn<QString>("tape");  // "\b" is Backspace
    QTest::addColumn<QDate>("date");    // after Calcul
    QTest::addColumn<QString>("refus"); // the warning, if the typed text is refused

    const QString non = QString();
    // clang-format off
    QTest::newRow("31 over a 28-day month")  << "fr_FR" << QDate(2023, 2, 15) << "" << "31/03/2024" << QDate(2024, 3, 31) << non;
    QTest::newRow("31 over a 30-day month")  << "fr_FR" << QDate(2023, 4, 15) << "" << "31/05/2024" << QDate(2024, 5, 31) << non;
    QTest::newRow("29/02 over a common year") << "fr_FR" << QDate(2023, 2, 10) << "" << "29/02/2024" << QDate(2024, 2, 29) << non;
    QTest::newRow("29022024, no separators") << "fr_FR" << QDate(2023, 2, 28) << "" << "29022024" << QDate(2024, 2, 29) << non;
    QTest::newRow("de 31.3.2024")            << "de_DE" << QDate(2024, 2, 1) << "" << "31.3.2024" << QDate(2024, 3, 31) << non;
    QTest::newRow("en 2/29/2024")            << "en_US" << QDate(2023, 1, 15) << "" << "2/29/2024" << QDate(2024, 2, 29) << non;
    QTest::newRow("after Home")              << "fr_FR" << QDate(2015, 12, 25) << "Home" << "03/10/2012" << QDate(2012, 10, 3) << non;
    QTest::newRow("after Ctrl+A")            << "fr_FR" << QDate(2015, 12, 25) << "Ctrl+A" << "01/09/2010" << QDate(2010, 9, 1) << non;
    QTest::newRow("1.2.2003")                << "fr_FR" << QDate(2010, 6, 15) << "" << "1.2.2003" << QDate(2003, 2, 1) << non;
    QTest::newRow("1-2-2003")                << "fr_FR" << QDate(2010, 6, 15) << "" << "1-2-2003" << QDate(2003, 2, 1) << non;
    QTest::newRow("1 2 2003")                << "fr_FR" << QDate(2010, 6, 15) << "" << "1 2 2003" << QDate(2003, 2, 1) << non;
    QTest::newRow("29-04-2003")              << "fr_FR" << QDate(2010, 6, 15) << "" << "29-04-2003" << QDate(2003, 4, 29) << non;
    QTest::newRow("ko 2024. 2. 29.")         << "ko_KR" << QDate(2023, 1, 15) << "" << "2024. 2. 29." << QDate(2024, 2, 29) << non;
    // Two-digit years: 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to 1999.
    QTest::newRow("5/6/99")                  << "fr_FR" << QDate(2024, 6, 10) << "" << "5/6/99" << QDate(1999, 6, 5) << non;
    QTest::newRow("5/6/30")                  << "fr_FR" << QDate(2024, 6, 10) << "" << "5/6/30" << QDate(1930, 6, 5) << non;
    QTest::newRow("5/6/29")                  << "fr_FR" << QDate(1950, 6, 10) << "" << "5/6/29" << QDate(2029, 6, 5) << non;
    QTest::newRow("5/6/0999, four digits")   << "fr_FR" << QDate(2024, 6, 10) << "" << "5/6/0999" << QDate(999, 6, 5) << non;
    QTest::newRow("corrected day")           << "fr_FR" << QDate(2023, 2, 15) << "" << "30\b1/03/2024" << QDate(2024, 3, 31) << non;
    QTest::newRow("31/02/2024 refused")      << "fr_FR" << QDate(2023, 2, 15) << "" << "31/02/2024" << QDate(2023, 2, 15)
        << "La date «\u00a031/02/2024\u00a0» n'existe pas\u00a0: la date reste le 15/02/2023.";
    QTest::newRow("29/02/2023 refused")      << "fr_FR" << QDate(2024, 5, 1) << "Ctrl+A" << "29/02/2023" << QDate(2024, 5, 1)
        << "La date «\u00a029/02/2023\u00a0» n'existe pas\u00a0: la date reste le 01/05/2024.";
    QTest::newRow("day 0 refused")           << "fr_FR" << QDate(2024, 5, 1) << "" << "0/5/2024" << QDate(2024, 5, 1)
        << "La date «\u00a00/5/2024\u00a0» n'existe pas\u00a0: la date reste le 01/05/2024.";
    QTest::newRow("month 13 refused")        << "en_US" << QDate(2024, 5, 1) << "" << "13/1/2024" << QDate(2024, 5, 1)
        << "La date «\u00a013/1/2024\u00a0» n'existe pas\u00a0: la date reste le 5/1/2024.";
    QTest::newRow("year 99 in four digits")  << "de_DE" << QDate(2024, 5, 1) << "" << "1.5.0099" << QDate(2024, 5, 1)
        << "La date «\u00a01.5.0099\u00a0» est avant l'an 100\u00a0: la date reste le 01.05.2024.";
    QTest::newRow("year erased")             << "fr_FR" << QDate(2024, 5, 1) << "Ctrl+A" << "\b" << QDate(2024, 5, 1)
        << "La date «\u00a0//\u00a0» est incomplète\u00a0: la date reste le 01/05/2024.";
    // clang-format on
}

// Typed over another date, after a click into the first part, Home or Ctrl+A, then Calcul: the
// date typed and its figures, or the warning and the date from before kept whole.
void Frappedate::pardessus() {
    QFETCH(QString, locale);
    QFETCH(QDate, avant);
    QFETCH(QString, debut);
    QFETCH(QString, tape);
    QFETCH(QDate, date);
    QFETCH(QString, refus);
    const Localeprovisoire provisoire{QLocale(locale)};
    Banc banc(avant, QLocale().decimalPoint().front());
    TForm1& f = *banc.fenetre;
    QVERIFY(banc.montre());
    cliquepremier(f);
    if (debut == u"Home") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    } else if (debut == u"Ctrl+A") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    }
    ::tape(tape, false);
    QTest::mouseClick(f.Calcul, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(f.datepick->date(), date);
    QCOMPARE(champdate(f)->text(), QLocale().toString(date, f.datepick->displayFormat()));
    QCOMPARE(banc.vues(), refus.isEmpty() ? QStringList() : QStringList{avertissement(refus)});
    // The figures are those of the date shown.
    Banc temoin(date, QLocale().decimalPoint().front());
    QCOMPARE(f.Label1->text(), temoin.fenetre->Label1->text());
    QCOMPARE(f.Label2->text(), temoin.fenetre->Label2->text());
}

// A spreadsheet's cell pasted with Ctrl+V over the whole date: typed, its line break left out;
// an impossible one refused.
void Frappedate::colle() {
    const Localeprovisoire provisoire{QLocale(QStringLiteral("fr_FR"))};
    Banc banc(QDate(2023, 2, 10), u',');
    TForm1& f = *banc.fenetre;
    QVERIFY(banc.montre());
    for (const auto& [texte, date] :
         {std::pair{QStringLiteral("29/02/2024\r\n"), QDate(2024, 2, 29)},
          std::pair{QStringLiteral("31/04/2024\n"), QDate(2024, 2, 29)}}) {
        QGuiApplication::clipboard()->setText(texte);
        cliquepremier(f);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(f.Calcul, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(f.datepick->date(), date);
    }
    QCOMPARE(banc.vues(), QStringList{avertissement(QStringLiteral(
                              "La date «\u00a031/04/2024\u00a0» n'existe pas\u00a0: la date reste "
                              "le 29/02/2024."))});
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
