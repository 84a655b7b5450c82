// The error box: its text (textefaute, tested with the texts), its caption and icon, and the
// real modal box: what its label shows of a text quoted from the user, and what a screen reader
// is given of it, on a screen of any size.

#include "boite.h"
#include "ecran.h"
#include "fault.h"
#include "montrefaute.h"
#include "regard.h"
#include "surboite.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <string>
#include <vector>

class Boitetest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { remplaceboite({}); }

    void montrefaute_data();
    void montrefaute();
    void vraieboite();
    void texteecran_data();
    void texteecran();
    void citation_data();
    void citation();
    void grandeboite();
    void visibles_data();
    void visibles();
    void direction_data();
    void direction();
    void ecran_data();
    void ecran();
};

namespace {

const QString fin = QStringLiteral("' n'est pas une valeur en virgule flottante correcte.");

// The box for the conversion fault of `cite` (UTF-8, NUL included), read while it is open.
template <typename Lecture>
void surfaute(const QString& cite, Lecture lis) {
    const QByteArray utf8 = cite.toUtf8();
    surboite(
        [&] {
            ::montrefaute(
                Fault(FaultKind::Conversion,
                      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
        },
        lis);
}

} // namespace

void Boitetest::montrefaute_data() {
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("opération incorrecte")
        << int(FaultKind::InvalidOperation) << QString()
        << QStringLiteral("Opération en virgule flottante incorrecte.");
    QTest::newRow("division par zéro") << int(FaultKind::DivisionByZero) << QString()
                                       << QStringLiteral("Division par zéro en virgule flottante.");
    QTest::newRow("débordement") << int(FaultKind::Overflow) << QString()
                                 << QStringLiteral("Débordement en virgule flottante.");
    QTest::newRow("conversion de 1.3")
        << int(FaultKind::Conversion) << QStringLiteral("1.3")
        << QStringLiteral("'1.3' n'est pas une valeur en virgule flottante correcte.");
    // The citation counted in UTF-16 units, not in the message's bytes.
    QTest::newRow("conversion d'un texte accentué")
        << int(FaultKind::Conversion) << QStringLiteral("é1,3😀")
        << QStringLiteral("'é1,3😀' n'est pas une valeur en virgule flottante correcte.");
}

void Boitetest::montrefaute() {
    QFETCH(int, genre);
    QFETCH(QString, texte);
    QFETCH(QString, attendu);

    std::vector<Boite> vues;
    remplaceboite([&](const Boite& b) { vues.push_back(b); });
    ::montrefaute(Fault(static_cast<FaultKind>(genre), texte.toStdString()));

    QCOMPARE(vues.size(), std::size_t{1});
    QCOMPARE(vues[0].texte, attendu);
    QCOMPARE(vues[0].titre, QStringLiteral("Halvoran"));
    QCOMPARE(vues[0].icone, QMessageBox::Critical);
    // The box knows which part of its text the fault quoted.
    if (genre == int(FaultKind::Conversion)) {
        QVERIFY(vues[0].citation);
        QCOMPARE(vues[0].citation->debut, 1);
        QCOMPARE(vues[0].texte.mid(vues[0].citation->debut, vues[0].citation->taille), texte);
    } else {
        QVERIFY(!vues[0].citation);
    }
}

// The real box: modal, owned by the active window, one OK button; the focus comes back.
void Boitetest::vraieboite() {
    QWidget fenetre;
    auto* disposition = new QVBoxLayout(&fenetre);
    auto* premier = new QLineEdit(&fenetre);
    auto* second = new QLineEdit(&fenetre);
    disposition->addWidget(premier);
    disposition->addWidget(second);
    fenetre.show();
    fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    second->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), second);

    bool vue = false;
    QString texte, titre;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QWidget* proprietaire = nullptr;
    Qt::WindowModality modalite = Qt::NonModal;
    Qt::TextFormat format = Qt::AutoText;
    int boutons = 0;
    QMessageBox::StandardButtons standard;
    // Markup in a message must show as typed.
    surboite([] { ::montrefaute(Fault(FaultKind::Conversion, "<b>1,3</b>")); },
             [&](const QMessageBox& box) {
                 vue = true;
                 texte = box.text();
                 titre = box.windowTitle();
                 icone = box.icon();
                 proprietaire = box.parentWidget();
                 modalite = box.windowModality();
                 format = box.textFormat();
                 boutons = static_cast<int>(box.buttons().size());
                 standard = box.standardButtons();
             });

    QVERIFY(vue);
    QCOMPARE(texte, QStringLiteral("'<b>1,3</b>' n'est pas une valeur en virgule flottante "
                                   "correcte."));
    QCOMPARE(titre, QStringLiteral("Halvoran"));
    QCOMPARE(icone, QMessageBox::Critical);
    QCOMPARE(proprietaire, &fenetre);
    QCOMPARE(modalite, Qt::ApplicationModal);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(boutons, 1);
    QCOMPARE(standard, QMessageBox::StandardButtons(QMessageBox::Ok));
    QTRY_COMPARE(QApplication::activeWindow(), &fenetre);
    QTRY_COMPARE(QApplication::focusWidget(), second);
}

void Boitetest::texteecran_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("entier"); // shown as it is

    QTest::newRow("message ordinaire")
        << QStringLiteral("'1.3' n'est pas une valeur en virgule flottante correcte.") << true;
    QTest::newRow("1000 caractères") << QString(1000, u'x') << true;
    QTest::newRow("1001 caractères") << QString(1001, u'x') << false;
    QTest::newRow("champ plein") << u'\'' + QString(32767, u'7') + fin << false;
    QTest::newRow("mots courts") << QStringLiteral("un deux trois ").repeated(100) << false;
    // A character outside the BMP straddling each cut: neither half may be left alone.
    QString paires;
    while (paires.size() < 3000) {
        paires += u'a' + QString::fromUcs4(U"\U0001F600");
    }
    QTest::newRow("paires de substitution") << paires << false;
}

// Shortened on screen only when long: its start and end kept, a break at least every 16
// characters, nothing else added, no surrogate split.
void Boitetest::texteecran() {
    QFETCH(QString, texte);
    QFETCH(bool, entier);
    const Ecran vu = ::texteecran(texte);
    const QString& ecran = vu.texte;
    if (entier) {
        QCOMPARE(ecran, texte);
        QCOMPARE(vu.lisible, texte);
        return;
    }
    QCOMPARE(vu.lisible, QString(ecran).remove(QChar(0x200B)));
    QVERIFY2(ecran.size() < 1000, qPrintable(QString::number(ecran.size())));
    QString sans = ecran;
    sans.remove(QChar(0x200B));
    const qsizetype milieu = sans.indexOf(QStringLiteral(" … "));
    QVERIFY(milieu >= 599 && milieu <= 600);
    QVERIFY(texte.startsWith(sans.left(milieu)));
    QVERIFY(texte.endsWith(sans.mid(milieu + 3)));
    QVERIFY(sans.size() - milieu - 3 >= 200 && sans.size() - milieu - 3 <= 201);
    qsizetype mot = 0;
    for (qsizetype i = 0; i < ecran.size(); ++i) {
        const QChar c = ecran.at(i);
        // Characters, not UTF-16 units: a surrogate pair is one.
        mot = c.isSpace() || c == QChar(0x200B) ? 0 : c.isLowSurrogate() ? mot : mot + 1;
        QVERIFY2(mot <= 16, qPrintable(QString::number(i)));
        if (c.isHighSurrogate()) {
            QVERIFY(i + 1 < ecran.size() && ecran.at(i + 1).isLowSurrogate());
        }
        if (c.isLowSurrogate()) {
            QVERIFY(i > 0 && ecran.at(i - 1).isHighSurrogate());
        }
    }
}

// The fault that quotes a full field: the box's text is the whole message, its label on screen
// the shortened one, and the box fits the screen.
void Boitetest::grandeboite() {
    const std::string colle(32767, 'x');
    const QString attendu = u'\'' + QString::fromStdString(colle) +
                            QStringLiteral("' n'est pas une valeur en virgule flottante correcte.");
    QString texte, visible;
    bool originalecachee = false;
    QSize taille;
    surboite([&] { ::montrefaute(Fault(FaultKind::Conversion, colle)); },
             [&](const QMessageBox& box) {
                 texte = box.text();
                 taille = box.size();
                 for (const QLabel* l : box.findChildren<QLabel*>()) {
                     if (l->isVisible() && !l->text().isEmpty()) {
                         visible = l->text();
                     }
                     if (l->objectName() == u"qt_msgbox_label") {
                         originalecachee = l->isHidden();
                     }
                 }
             });

    QCOMPARE(texte, attendu);
    QCOMPARE(visible, ::texteecran(attendu, Passage{1, 32767}).texte);
    QVERIFY(originalecachee);
    const QSize ecran = QApplication::primaryScreen()->availableSize();
    QVERIFY2(taille.width() <= ecran.width() && taille.height() <= ecran.height(),
             qPrintable(QStringLiteral("%1x%2").arg(taille.width()).arg(taille.height())));
}

// What a quoted text becomes on screen, row by row: `lisible` (empty: not compared) is what a
// screen reader gets, the label's text less its layout marks; `isole` says whether the quote
// sits between isolates after a left-to-right mark.
void Boitetest::citation_data() {
    QTest::addColumn<QString>("cite");
    QTest::addColumn<int>("limite");
    QTest::addColumn<QString>("lisible");
    QTest::addColumn<bool>("isole");

    const auto m = [](const QString& cite) {
        return u'\'' + cite + fin;
    };
    QTest::newRow("chiffres") << QStringLiteral("6400") << 1000 << m(QStringLiteral("6400"))
                              << false;
    QTest::newRow("hébreu") << QStringLiteral("שלום") << 1000 << m(QStringLiteral("שלום")) << true;
    QTest::newRow("arabe et chiffres arabes")
        << QStringLiteral("مرحبا ١٢٣") << 1000 << m(QStringLiteral("مرحبا ١٢٣")) << true;
    QTest::newRow("chiffres arabes")
        << QStringLiteral("٦٤٠٠") << 1000 << m(QStringLiteral("٦٤٠٠")) << true;
    QTest::newRow("hébreu et chiffres")
        << QStringLiteral("6400 שלום") << 1000 << m(QStringLiteral("6400 שלום")) << true;
    QTest::newRow("RLO") << QStringLiteral("\u202E6400") << 1000
                         << m(QStringLiteral("[U+202E]6400")) << false;
    QTest::newRow("RLO et hébreu")
        << QStringLiteral("\u202Eשלום") << 1000 << m(QStringLiteral("[U+202E]שלום")) << true;
    QTest::newRow("isolat jamais fermé")
        << QStringLiteral("\u2067שלום") << 1000 << m(QStringLiteral("[U+2067]שלום")) << true;
    QTest::newRow("fin d'isolat") << QStringLiteral("64\u206900") << 1000
                                  << m(QStringLiteral("64[U+2069]00")) << false;
    QTest::newRow("NUL") << QStringLiteral("64") + QChar(0) + QStringLiteral("00") << 1000
                         << m(QStringLiteral("64[U+0000]00")) << false;
    QTest::newRow("tabulation et fin de ligne")
        << QStringLiteral("1\t2\r\n3") << 1000
        << m(QStringLiteral("1[tabulation]2[retour chariot][saut de ligne]3")) << false;
    QTest::newRow("autres C0 et DEL")
        << QStringLiteral("\u0001\u001B\u001F\u007F") << 1000
        << m(QStringLiteral("[U+0001][U+001B][U+001F][U+007F]")) << false;
    QTest::newRow("C1") << QStringLiteral("\u0080\u0085\u009F") << 1000
                        << m(QStringLiteral("[U+0080][U+0085][U+009F]")) << false;
    QTest::newRow("caractères de format")
        << QStringLiteral("\u200B\u200D\u200E\u061C\uFEFF\u00AD\u2060") << 1000
        << m(QStringLiteral("[U+200B][U+200D][U+200E][U+061C][U+FEFF][U+00AD][U+2060]")) << false;
    QTest::newRow("séparateurs de ligne et de paragraphe")
        << QStringLiteral("1\u20282\u20293") << 1000 << m(QStringLiteral("1[U+2028]2[U+2029]3"))
        << false;
    QTest::newRow("sélecteur de variante et étiquette hors BMP")
        << QStringLiteral("6\uFE0F") + QString::fromUcs4(U"\U000E0041") << 1000
        << m(QStringLiteral("6[U+FE0F][U+E0041]")) << false;
    QTest::newRow("demi-paire") << QStringLiteral("6") + QChar(0xD83D) + QStringLiteral("4") << 1000
                                << m(QStringLiteral("6[U+D83D]4")) << false;
    QTest::newRow("visibles gardés") << QStringLiteral("6\u00A0400 😀 é") << 1000
                                     << m(QStringLiteral("6\u00A0400 😀 é")) << false;
    // Written out, invisible characters count in the limit, whole: 746 units left to the
    // quote, 559 before " … " (69 of 8) and at least 187 after it (24).
    QTest::newRow("long, invisibles")
        << QString(2000, QChar(0x200B)) << 1000
        << m(QStringLiteral("[U+200B]").repeated(69) + QStringLiteral(" … ") +
             QStringLiteral("[U+200B]").repeated(24))
        << false;
    QTest::newRow("long, hébreu") << QStringLiteral("שלום ").repeated(400) << 1000 << QString()
                                  << true;
    QString paires;
    while (paires.size() < 3000) {
        paires += u'א' + QString::fromUcs4(U"\U0001F600");
    }
    QTest::newRow("long, paires de substitution") << paires << 1000 << QString() << true;
    // A screen too small: the quote gives way, never the message's own words.
    QTest::newRow("limite nulle") << QString(50, u'x') << 0 << m(QStringLiteral(" … ")) << false;
    QTest::newRow("limite petite")
        << QString(50, u'x') << 100
        << m(QString(19, u'x') + QStringLiteral(" … ") + QString(7, u'x')) << false;
}

// Whatever the quote, in this order: shortened, made visible, broken every 16 characters
// (never inside a written-out character, never between two halves of a pair), isolated.
void Boitetest::citation() {
    QFETCH(QString, cite);
    QFETCH(int, limite);
    QFETCH(QString, lisible);
    QFETCH(bool, isole);

    const QString texte = u'\'' + cite + fin;
    const Ecran vu = ::texteecran(texte, Passage{1, cite.size()}, limite);
    if (!lisible.isEmpty()) {
        QCOMPARE(vu.lisible, lisible);
    }
    QCOMPARE(sansmarques(vu.texte), vu.lisible);
    QVERIFY(!invisibles(vu.lisible));
    QVERIFY(vu.lisible.endsWith(fin));
    if (vu.lisible.contains(QStringLiteral(" … "))) {
        QVERIFY(vu.lisible.size() <= std::max<qsizetype>(limite, fin.size() + 4));
    }
    if (isole) {
        QVERIFY(vu.texte.startsWith(QStringLiteral("\u200E'\u2068")));
        QVERIFY(vu.texte.endsWith(u'\u2069' + fin));
        QCOMPARE(vu.texte.count(u'\u2068'), 1);
        QCOMPARE(vu.texte.count(u'\u2069'), 1);
    } else {
        QVERIFY(!vu.texte.contains(u'\u200E') && !vu.texte.contains(u'\u2068') &&
                !vu.texte.contains(u'\u2069'));
    }
    qsizetype mot = 0;
    bool ecrit = false; // inside a written-out character
    for (qsizetype i = 0; i < vu.texte.size(); ++i) {
        const QChar c = vu.texte.at(i);
        QVERIFY2(!(ecrit && c == u'\u200B'), qPrintable(QString::number(i)));
        if (marque(c) && c != u'\u200B') {
            continue; // as wide as nothing
        }
        ecrit = c == u'[' || (ecrit && c != u']');
        mot = (c.isSpace() && c != u'\u00A0') || c == u'\u200B' ? 0
              : c.isLowSurrogate()                              ? mot
                                                                : mot + 1;
        QVERIFY2(mot <= 16, qPrintable(QString::number(i)));
        if (c.isHighSurrogate()) {
            QVERIFY(i + 1 < vu.texte.size() && vu.texte.at(i + 1).isLowSurrogate());
        }
        if (c.isLowSurrogate()) {
            QVERIFY(i > 0 && vu.texte.at(i - 1).isHighSurrogate());
        }
    }
}

// On the real box: the label and every text a screen reader is given show what the paste held,
// while the box's text stays the message exactly.
void Boitetest::visibles_data() {
    QTest::addColumn<QString>("cite");
    QTest::addColumn<QString>("vu");

    QTest::newRow("NUL") << QStringLiteral("12") + QChar(0) + QStringLiteral(",39")
                         << QStringLiteral("12[U+0000],39");
    QTest::newRow("tabulation, CR, LF")
        << QStringLiteral("12\t,3\r\n9\n")
        << QStringLiteral("12[tabulation],3[retour chariot][saut de ligne]9[saut de ligne]");
    QTest::newRow("autres C0 et DEL")
        << QStringLiteral("\u001B12\u007F") << QStringLiteral("[U+001B]12[U+007F]");
    QTest::newRow("C1") << QStringLiteral("12\u0085") << QStringLiteral("12[U+0085]");
    QTest::newRow("RLO") << QStringLiteral("\u202E6400") << QStringLiteral("[U+202E]6400");
    QTest::newRow("espaces de largeur nulle et BOM")
        << QStringLiteral("\uFEFF64\u200B00") << QStringLiteral("[U+FEFF]64[U+200B]00");
    QTest::newRow("hébreu") << QStringLiteral("שלום") << QStringLiteral("שלום");
    QTest::newRow("long, NUL") << QString(3000, QChar(0))
                               << QStringLiteral("[U+0000]").repeated(69) + QStringLiteral(" … ") +
                                      QStringLiteral("[U+0000]").repeated(24);
}

void Boitetest::visibles() {
    QFETCH(QString, cite);
    QFETCH(QString, vu);

    QString texte, montre, valeur, nom;
    QStringList accessibles;
    surfaute(cite, [&](QMessageBox& box) {
        texte = box.text();
        montre = etiquette(box)->text();
        accessibles = textesaccessibles(box);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&box);
        valeur = i->text(QAccessible::Value);
        nom = i->text(QAccessible::Name);
    });

    const QString attendu = u'\'' + vu + fin;
    QCOMPARE(texte, u'\'' + cite + fin);
    QCOMPARE(sansmarques(montre), attendu);
    QCOMPARE(valeur, attendu);
    QCOMPARE(nom, QStringLiteral("Halvoran"));
    QVERIFY(accessibles.contains(attendu));
    for (const QString& t : accessibles) {
        QVERIFY2(!invisibles(t), qPrintable(t.toUtf8().toPercentEncoding()));
    }
}

// On the real box: the message's own words read left to right, and the quote lies between its
// two apostrophes, whatever the quote holds.
void Boitetest::direction_data() {
    QTest::addColumn<QString>("cite");

    QTest::newRow("RLO") << QStringLiteral("\u202E6400");
    QTest::newRow("RLE") << QStringLiteral("\u202B6400");
    QTest::newRow("RLI") << QStringLiteral("\u2067abc");
    QTest::newRow("ALM") << QStringLiteral("\u061C6400");
    QTest::newRow("hébreu") << QStringLiteral("שלום");
    QTest::newRow("arabe") << QStringLiteral("مرحبا");
    QTest::newRow("chiffres arabes") << QStringLiteral("٦٤٠٠");
    QTest::newRow("hébreu puis chiffres") << QStringLiteral("שלום 6400");
    QTest::newRow("chiffres puis hébreu") << QStringLiteral("6400 שלום");
    QTest::newRow("RLO et hébreu") << QStringLiteral("\u202Eשלום");
    QTest::newRow("long, hébreu") << QStringLiteral("שלום ").repeated(2000);
}

void Boitetest::direction() {
    QFETCH(QString, cite);

    QString texte;
    QList<Place> ou;
    Qt::LayoutDirection sens = Qt::LayoutDirectionAuto;
    surfaute(cite, [&](QMessageBox& box) {
        const QLabel* l = etiquette(box);
        texte = l->text();
        ou = places(*l);
        sens = ::direction(*l);
    });

    QCOMPARE(sens, Qt::LeftToRight);
    const qsizetype ouvre = texte.indexOf(u'\'');
    const qsizetype ferme = texte.lastIndexOf(fin);
    QVERIFY(ouvre >= 0 && ferme > ouvre);
    std::optional<Place> avant;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (marque(texte.at(i)) || (i > ouvre && i < ferme)) {
            continue;
        }
        QVERIFY2(
            !avant || *avant < ou[i],
            qPrintable(
                QStringLiteral("%1: %2 before %3").arg(i).arg(avant ? avant->x : 0).arg(ou[i].x)));
        avant = ou[i];
    }
    for (qsizetype i = ouvre + 1; i < ferme; ++i) {
        if (!marque(texte.at(i)) && !texte.at(i).isLowSurrogate()) {
            QVERIFY2(ou[ouvre] < ou[i] && ou[i] < ou[ferme], qPrintable(QString::number(i)));
        }
    }
}

// Whatever the text, the whole box and its OK button stay on the available screen; a text is
// shortened further only where the 1,000-character rule is not enough.
void Boitetest::ecran_data() {
    QTest::addColumn<QString>("cite");  // quoted by a conversion fault
    QTest::addColumn<QString>("texte"); // otherwise, a box's whole text

    QTest::newRow("message ordinaire") << QStringLiteral("1.3") << QString();
    QTest::newRow("2000 lignes") << QStringLiteral("6400\n").repeated(2000) << QString();
    QTest::newRow("2000 lignes CRLF") << QStringLiteral("6400\r\n").repeated(2000) << QString();
    QTest::newRow("champ plein") << QString(32767, u'x') << QString();
    QTest::newRow("940 caractères sans blanc") << QString(940, u'x') << QString();
    QTest::newRow("mots courts") << QStringLiteral("6400 ").repeated(188) << QString();
    QTest::newRow("hébreu") << QStringLiteral("שלום ").repeated(2000) << QString();
    QTest::newRow("invisibles") << QString(5000, QChar(0x200B)) << QString();
    QTest::newRow("sans citation, lignes") << QString() << QStringLiteral("Erreur\n").repeated(140);
    QTest::newRow("sans citation, mots") << QString() << QStringLiteral("Erreur ").repeated(140);
}

void Boitetest::ecran() {
    QFETCH(QString, cite);
    QFETCH(QString, texte);

    QRect boite, ok, disponible;
    QString lu, montre;
    bool okvisible = false;
    const auto lis = [&](QMessageBox& box) {
        boite = box.frameGeometry();
        disponible = box.screen()->availableGeometry();
        QAbstractButton* bouton = box.button(QMessageBox::Ok);
        okvisible = bouton && bouton->isVisible();
        if (bouton) {
            ok = QRect(bouton->mapToGlobal(QPoint(0, 0)), bouton->size());
        }
        lu = box.text();
        montre = sansmarques(etiquette(box)->text());
    };
    if (texte.isEmpty()) {
        surfaute(cite, lis);
        QCOMPARE(lu, u'\'' + cite + fin);
        QVERIFY(montre.endsWith(fin));
        QVERIFY(montre.startsWith(u'\'' + ::texteecran(cite).lisible.left(1)));
    } else {
        surboite([&] { montreboite({texte, QStringLiteral("Halvoran"), QMessageBox::Critical}); },
                 lis);
        QCOMPARE(lu, texte);
    }

    const auto taille = [](const QRect& r) {
        return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    };
    QVERIFY2(disponible.contains(boite),
             qPrintable(taille(boite) + QStringLiteral(" in ") + taille(disponible)));
    QVERIFY(okvisible);
    QVERIFY2(boite.contains(ok), qPrintable(taille(ok) + QStringLiteral(" in ") + taille(boite)));
    // Shortened beyond the rule only to fit: then the box takes most of the screen's height.
    const Ecran regle = texte.isEmpty() ? ::texteecran(u'\'' + cite + fin, Passage{1, cite.size()})
                                        : ::texteecran(texte);
    if (montre != regle.lisible) {
        QVERIFY2(montre.size() < regle.lisible.size(), qPrintable(montre));
        QVERIFY2(boite.height() > disponible.height() / 2, qPrintable(taille(boite)));
    }
}

QTEST_MAIN(Boitetest)
#include "boite_test.moc"
