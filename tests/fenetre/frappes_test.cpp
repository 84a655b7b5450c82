// Dates typed over other dates, drawn at random: a seeded generator of the date shown before,
// the date to type, the way the typing starts (a click into a part, Tab, Home, End and
// Backspaces, Ctrl+A, a double click, the text selected with the mouse), the separators used
// and a correction on the way, typed with real keys into the real window, in four locales. Each
// case ends with Calcul, and the invariant is checked after every key and at the end: the date
// shown is the date the picker holds, a valid typed date is that date, and an impossible one is
// refused with the date before it kept whole; the figures are those of the date shown.
//
// HALVORAN_FRAPPES sets the number of cases (default 60000), HALVORAN_GRAINE the first case's
// seed; a failing case prints its seed, so that HALVORAN_GRAINE=<seed> HALVORAN_FRAPPES=1 plays
// it again alone.

#include "banc.h"

#include "champdate.h"
#include "resultats.h"
#include "soleil.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QStyleHints>

#include <chrono>
#include <random>

namespace {

// One key: a character typed, or a key that types nothing.
struct Touche {
    int code = 0; // Qt::Key, when `car` is null
    QChar car;    // the character typed
    Qt::KeyboardModifiers mods;
};

QString nom(const Touche& t) {
    if (!t.car.isNull()) {
        return t.car == u' ' ? QStringLiteral("␣") : QString(t.car);
    }
    switch (t.code) {
    case Qt::Key_Backspace:
        return QStringLiteral("⌫");
    case Qt::Key_Delete:
        return QStringLiteral("⌦");
    case Qt::Key_Home:
        return QStringLiteral("[Début]");
    case Qt::Key_End:
        return QStringLiteral("[Fin]");
    case Qt::Key_Tab:
        return QStringLiteral("[Tab]");
    case Qt::Key_A:
        return QStringLiteral("[Ctrl+A]");
    default:
        return QStringLiteral("[%1]").arg(t.code);
    }
}

// How the typing starts.
enum class Debut { clic, tab, home, end, ctrla, deuxclics, glisse, partie };
const char* const nomsdebut[] = {"clic",   "Tab",    "Home",   "End+⌫",
                                 "Ctrl+A", "double", "glisse", "partie"};

// The window of one locale, made once: the parts of its format in order and their separators.
struct Cadre {
    QString locale;
    std::unique_ptr<Banc> banc;
    QString format;
    QStringList litteraux;      // before each part and after the last
    std::array<QChar, 3> ordre; // 'd', 'M', 'y'
};

int partie(QChar lettre) {
    return lettre == u'd' ? 0 : lettre == u'M' ? 1 : 2;
}

QDate tiredate(std::mt19937_64& g) {
    const auto entre = [&g](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(g);
    };
    static const int annees[] = {100, 101, 1900, 1901, 2000, 2100, 9999, 2024, 2023, 1600, 400};
    const bool dure = entre(0, 1) == 0;
    const int y = dure ? annees[entre(0, std::size(annees) - 1)] : entre(100, 9999);
    const int m = dure && entre(0, 1) ? (entre(0, 1) ? 2 : 4 + 2 * entre(0, 1)) : entre(1, 12);
    const int fin = QDate(y, m, 1).daysInMonth();
    const int d = dure && entre(0, 1) ? fin - entre(0, 1) : entre(1, fin);
    return QDate(y, m, d);
}

// A day, month and year that are not a date: 31 in a 30-day month, 29 February of a common
// year, 30 February, day 0 or 32, month 0 or 13.
std::array<int, 3> tireimpossible(std::mt19937_64& g) {
    const auto entre = [&g](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(g);
    };
    int y = entre(100, 9999);
    switch (entre(0, 5)) {
    case 0:
        return {31, std::array{4, 6, 9, 11}[static_cast<std::size_t>(entre(0, 3))], y};
    case 1:
        while (QDate::isLeapYear(y)) {
            ++y;
        }
        return {29, 2, y};
    case 2:
        return {30, 2, y};
    case 3:
        return {entre(0, 1) ? 0 : 32, entre(1, 12), y};
    case 4:
        return {entre(1, 28), entre(0, 1) ? 0 : 13, y};
    default:
        return {entre(1, 28), entre(1, 12), entre(0, 1) ? 0 : entre(1, 99)}; // a 4-digit year < 100
    }
}

// The whole text of a part as the user types it: the year in four digits, or in two when the
// two-digit rule gives it back; day and month in one or two digits.
QString textepartie(int p, int valeur, std::mt19937_64& g, bool court, bool padde) {
    if (p == 2) {
        if (court && valeur >= 1930 && valeur <= 2029) {
            return QString::number(valeur % 100).rightJustified(2, u'0');
        }
        return QString::number(valeur).rightJustified(4, u'0');
    }
    const bool deux = padde || valeur >= 10 || std::uniform_int_distribution<int>(0, 1)(g);
    return QString::number(valeur).rightJustified(deux ? 2 : 1, u'0');
}

struct Cas {
    QDate avant;
    std::array<int, 3> vise{}; // day, month, year to type
    Debut debut{};
    int partie = 0; // the part clicked into
    QString tape;   // what the keys type after the start, readable
    std::vector<Touche> touches;
    std::optional<QDate> attendu; // the date typed, when it is one
};

// Draws one case for the window `c`.
Cas tire(const Cadre& c, std::mt19937_64& g) {
    const auto entre = [&g](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(g);
    };
    Cas cas;
    cas.avant = tiredate(g);
    if (entre(0, 4) == 0) {
        cas.vise = tireimpossible(g);
    } else {
        const QDate d = tiredate(g);
        cas.vise = {d.day(), d.month(), d.year()};
    }
    cas.debut = static_cast<Debut>(entre(0, 7));
    cas.partie = entre(0, 2);
    const bool maj = entre(0, 3) == 0; // Shift held, as on a French keyboard
    const auto touche = [&](QChar ch) {
        cas.touches.push_back({0, ch, maj ? Qt::ShiftModifier : Qt::NoModifier});
        cas.tape += ch;
    };
    const auto speciale = [&](int code, Qt::KeyboardModifiers mods = {}) {
        cas.touches.push_back({code, {}, mods});
        cas.tape += nom(cas.touches.back());
    };
    // One part only, typed over the part clicked into: the rest of the date shown stays.
    std::array<int, 3> date = cas.vise;
    if (cas.debut == Debut::partie) {
        date = {cas.avant.day(), cas.avant.month(), cas.avant.year()};
        const int p = partie(c.ordre[static_cast<std::size_t>(cas.partie)]);
        date[static_cast<std::size_t>(p)] = cas.vise[static_cast<std::size_t>(p)];
        for (const QChar ch :
             textepartie(p, cas.vise[static_cast<std::size_t>(p)], g, false, entre(0, 1))) {
            touche(ch);
        }
        cas.vise = date;
    } else {
        if (cas.debut == Debut::end) {
            for (int i = 0; i < 12; ++i) {
                speciale(Qt::Key_Backspace);
            }
        }
        // The separators: the format's, none, or another common one.
        const int style = entre(0, 3);
        static const QChar autres[] = {u'.', u'-', u'/', u' '};
        const QChar autre = autres[entre(0, 3)];
        const bool court = entre(0, 5) == 0;
        const bool padde = style == 1;
        // A wrong digit and its Backspace before one of the digits but the last.
        QStringList parties;
        for (int i = 0; i < 3; ++i) {
            const int p = partie(c.ordre[static_cast<std::size_t>(i)]);
            parties << textepartie(p, cas.vise[static_cast<std::size_t>(p)], g, court && style != 1,
                                   padde);
        }
        const int total = static_cast<int>(parties.join(QString()).size());
        const int faute = entre(0, 2) == 0 ? entre(0, total - 2) : -1;
        int n = 0;
        for (int i = 0; i < 3; ++i) {
            if (i > 0) {
                if (style == 0) {
                    for (const QChar ch : c.litteraux.at(i)) {
                        touche(ch);
                    }
                } else if (style >= 2) {
                    touche(autre);
                }
            }
            for (const QChar ch : parties.at(i)) {
                if (n++ == faute) {
                    // Any other digit; at the start of a last day or month, one that does not
                    // complete it (4 for a day): that would end the typing on the wrong date.
                    const int p = partie(c.ordre[static_cast<std::size_t>(i)]);
                    const int choix = i == 2 && p < 2 ? (p == 0 ? 4 : 2) : 10;
                    touche(QChar(u'0' + (ch.digitValue() + 1 + entre(0, choix - 2)) % choix));
                    speciale(Qt::Key_Backspace);
                }
                touche(ch);
            }
        }
    }
    const QDate d(cas.vise[2], cas.vise[1], cas.vise[0]);
    if (d.isValid() && d >= QDate(100, 1, 1) && d <= QDate(9999, 12, 31)) {
        cas.attendu = d;
    }
    return cas;
}

// Where the part `i` of the shown text starts and ends.
std::pair<int, int> place(const Cadre& c, const QString& texte, int i) {
    int debut = static_cast<int>(c.litteraux.at(0).size());
    for (int j = 0;; ++j) {
        const int fin = j < 2 ? static_cast<int>(texte.indexOf(c.litteraux.at(j + 1), debut))
                              : static_cast<int>(texte.size() - c.litteraux.at(3).size());
        if (j == i) {
            return {debut, fin};
        }
        debut = fin + static_cast<int>(c.litteraux.at(j + 1).size());
    }
}

// The middle of the text from `partie.first` to `partie.second`, where a user clicks into it.
QPoint dans(QLineEdit* e, std::pair<int, int> partie) {
    return (apres(e, partie.first) + apres(e, partie.second)) / 2;
}

// The figures Calcul shows for `d`.
QString figures(QDate d) {
    using namespace std::chrono;
    const auto jour = [](QDate x) {
        return sys_days{year{x.year()} / month{static_cast<unsigned>(x.month())} /
                        day{static_cast<unsigned>(x.day())}};
    };
    const Declinaison dec = calculdeclinaison(numerojour(jour(d), jour(QDate(1901, 1, 1))));
    return textedeclinaison(dec.delta) + u'|' + champdeclinaison(dec.delta);
}

} // namespace

class Frappes : public QObject {
    Q_OBJECT

  private slots:
    void generateur();
};

void Frappes::generateur() {
    const qint64 nombre = qEnvironmentVariableIsSet("HALVORAN_FRAPPES")
                              ? qEnvironmentVariable("HALVORAN_FRAPPES").toLongLong()
                              : 60000;
    const quint64 graine = qEnvironmentVariableIsSet("HALVORAN_GRAINE")
                               ? qEnvironmentVariable("HALVORAN_GRAINE").toULongLong()
                               : 20261231;
    // A click soon after a double click at the same place is a triple click, which selects
    // the whole text: the cases follow each other far faster than a user's clicks.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(1);
    std::vector<Cadre> cadres;
    for (const char* l : {"fr_FR", "en_US", "de_DE", "ko_KR"}) {
        Cadre c;
        c.locale = QString::fromLatin1(l);
        QLocale::setDefault(QLocale(c.locale));
        c.banc = std::make_unique<Banc>(QDate(2026, 12, 31), QLocale().decimalPoint().front());
        QVERIFY(c.banc->montre());
        c.format = c.banc->fenetre->datepick->displayFormat();
        c.litteraux = separateursdate(c.format);
        int i = 0;
        for (const QChar ch : c.format) {
            if ((ch == u'd' || ch == u'M' || ch == u'y') &&
                (i == 0 || c.ordre[static_cast<std::size_t>(i - 1)] != ch)) {
                c.ordre[static_cast<std::size_t>(i++)] = ch;
            }
        }
        QCOMPARE(i, 3);
        cadres.push_back(std::move(c));
        c.banc.reset();
    }
    QLocale::setDefault(QLocale::c());

    qint64 echecs = 0;
    qint64 refus = 0;
    qint64 n = 0;
    for (; n < nombre && echecs < 5; ++n) {
        const quint64 s = graine + static_cast<quint64>(n);
        std::mt19937_64 g(s);
        Cadre& c = cadres[static_cast<std::size_t>(s % cadres.size())];
        TForm1& f = *c.banc->fenetre;
        QLocale::setDefault(QLocale(c.locale));
        const Cas cas = tire(c, g);
        // The boxes of all four windows go to the last Banc made.
        for (Cadre& autre : cadres) {
            autre.banc->boites.clear();
        }
        if (!f.isActiveWindow()) {
            // Keys go to the active window's focus.
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
        }
        f.Calcul->setFocus(Qt::OtherFocusReason);
        f.datepick->setDate(cas.avant);
        QLineEdit* e = champdate(f);
        QString raison;
        const auto verifie = [&](const QString& quand) {
            if (!raison.isEmpty()) {
                return;
            }
            const QString texte = e->text();
            const QDate lue = QLocale().toDate(texte, c.format);
            if (lue >= QDate(100, 1, 1) && lue <= QDate(9999, 12, 31) &&
                QLocale().toString(lue, c.format) == texte && lue != f.datepick->date()) {
                raison = QStringLiteral("%1 : le texte « %2 » n'est pas la date tenue %3")
                             .arg(quand, texte, f.datepick->date().toString(Qt::ISODate));
            }
        };
        // The start.
        const QString montre = e->text();
        switch (cas.debut) {
        case Debut::partie:
        case Debut::clic:
            QTest::mouseClick(e, Qt::LeftButton, {},
                              dans(e, place(c, montre, cas.debut == Debut::clic ? 0 : cas.partie)));
            break;
        case Debut::tab:
            QTest::keyClick(f.Calcul, Qt::Key_Tab);
            break;
        case Debut::home:
        case Debut::end:
        case Debut::ctrla:
            QTest::mouseClick(e, Qt::LeftButton, {}, dans(e, place(c, montre, cas.partie)));
            QTest::keyClick(QApplication::focusWidget(),
                            cas.debut == Debut::home  ? Qt::Key_Home
                            : cas.debut == Debut::end ? Qt::Key_End
                                                      : Qt::Key_A,
                            cas.debut == Debut::ctrla ? Qt::ControlModifier : Qt::NoModifier);
            break;
        case Debut::deuxclics:
            QTest::mouseDClick(e, Qt::LeftButton, {}, dans(e, place(c, montre, 0)));
            break;
        case Debut::glisse: {
            const QPoint a = apres(e, 0) - QPoint(2, 0);
            const QPoint b = apres(e, static_cast<int>(montre.size())) + QPoint(2, 0);
            QTest::mousePress(e, Qt::LeftButton, {}, a);
            QTest::mouseMove(e, (a + b) / 2);
            QTest::mouseMove(e, b);
            QTest::mouseRelease(e, Qt::LeftButton, {}, b);
            break;
        }
        }
        QCoreApplication::processEvents();
        const QString figuresavant = f.Label1->text() + u'|' + f.Edit4->text();
        verifie(QStringLiteral("au début"));
        for (const Touche& t : cas.touches) {
            QWidget* cible = QApplication::focusWidget();
            if (!t.car.isNull()) {
                QTest::keyClick(cible, t.car.toLatin1(), t.mods);
            } else {
                QTest::keyClick(cible, static_cast<Qt::Key>(t.code), t.mods);
            }
            verifie(QStringLiteral("après « %1 »").arg(nom(t)));
        }
        // Typing computes nothing.
        if (raison.isEmpty() && f.Label1->text() + u'|' + f.Edit4->text() != figuresavant) {
            raison = QStringLiteral("la frappe a changé les figures");
        }
        QTest::mouseClick(f.Calcul, Qt::LeftButton);
        QCoreApplication::processEvents();
        const QDate tenue = f.datepick->date();
        const QString texte = e->text();
        const QDate voulue = cas.attendu.value_or(cas.avant);
        QStringList avertis;
        for (const Cadre& autre : cadres) {
            for (const Boite& b : autre.banc->boites) {
                if (b.icone == QMessageBox::Warning) {
                    avertis << b.texte;
                }
            }
        }
        if (raison.isEmpty() && tenue != voulue) {
            raison = QStringLiteral("la date tenue est %1").arg(tenue.toString(Qt::ISODate));
        }
        if (raison.isEmpty() && texte != QLocale().toString(tenue, c.format)) {
            raison = QStringLiteral("le sélecteur montre « %1 »").arg(texte);
        }
        if (raison.isEmpty() && avertis.size() != (cas.attendu ? 0 : 1)) {
            raison =
                QStringLiteral("avertissements : [%1]").arg(avertis.join(QStringLiteral(" | ")));
        }
        if (raison.isEmpty() && !cas.attendu &&
            !avertis.front().endsWith(QLocale().toString(cas.avant, c.format) + u'.')) {
            raison = QStringLiteral("l'avertissement ne nomme pas la date gardée : %1")
                         .arg(avertis.front());
        }
        const QString vues = f.Label1->text() + u'|' + f.Edit4->text();
        if (raison.isEmpty() && vues != figures(tenue)) {
            raison = QStringLiteral("les figures « %1 » ne sont pas celles du %2")
                         .arg(vues, tenue.toString(Qt::ISODate));
        }
        refus += cas.attendu ? 0 : 1;
        if (!raison.isEmpty()) {
            ++echecs;
            qWarning().noquote()
                << QStringLiteral("graine %1, %2 (%3) : montré %4, début %5 (partie %6), touches "
                                  "« %7 », voulu %8 : %9")
                       .arg(s)
                       .arg(c.locale, c.format, QLocale().toString(cas.avant, c.format),
                            QString::fromUtf8(nomsdebut[static_cast<int>(cas.debut)]))
                       .arg(cas.partie)
                       .arg(cas.tape,
                            cas.attendu ? cas.attendu->toString(Qt::ISODate)
                                        : QStringLiteral("refus, %1 gardé")
                                              .arg(cas.avant.toString(Qt::ISODate)),
                            raison);
        }
    }
    QLocale::setDefault(QLocale::c());
    qInfo("%lld cas, dont %lld dates impossibles ; %lld échecs", n, refus, echecs);
    QCOMPARE(echecs, 0);
}

QTEST_MAIN(Frappes)
#include "frappes_test.moc"
