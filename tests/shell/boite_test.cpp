// The error box: its text rule, its caption and icon, and the real modal box.

#include "boite.h"
#include "fault.h"
#include "montrefaute.h"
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

    void pointfinal_data();
    void pointfinal();
    void montrefaute_data();
    void montrefaute();
    void vraieboite();
    void texteecran_data();
    void texteecran();
    void grandeboite();
};

void Boitetest::pointfinal_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("lettre") << QByteArray("Erreur") << QStringLiteral("Erreur.");
    QTest::newRow("lettre accentuée")
        << QByteArray("Division par zéro é") << QStringLiteral("Division par zéro é.");
    QTest::newRow("chiffre") << QByteArray("valeur 3") << QStringLiteral("valeur 3.");
    QTest::newRow("barre") << QByteArray("a/b/") << QStringLiteral("a/b/.");
    QTest::newRow("deux-points") << QByteArray("voici :") << QStringLiteral("voici :.");
    QTest::newRow("question") << QByteArray("pourquoi ?") << QStringLiteral("pourquoi ?.");
    QTest::newRow("point") << QByteArray("Fin.") << QStringLiteral("Fin.");
    QTest::newRow("parenthèse") << QByteArray("(voir)") << QStringLiteral("(voir)");
    QTest::newRow("exclamation") << QByteArray("Stop !") << QStringLiteral("Stop !");
    QTest::newRow("virgule") << QByteArray("a,") << QStringLiteral("a,");
    QTest::newRow("tiret") << QByteArray("a-") << QStringLiteral("a-");
    QTest::newRow("apostrophe") << QByteArray("'1.3'") << QStringLiteral("'1.3'");
    QTest::newRow("blanc") << QByteArray("fin ") << QStringLiteral("fin ");
    QTest::newRow("contrôle") << QByteArray("fin\n") << QStringLiteral("fin\n");
    QTest::newRow("vide") << QByteArray() << QString();
}

void Boitetest::pointfinal() {
    QFETCH(QByteArray, message);
    QFETCH(QString, attendu);
    QCOMPARE(textefaute(message.toStdString()), attendu);
}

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

    const QString fin = QStringLiteral("' n'est pas une valeur en virgule flottante correcte.");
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
    const QString ecran = ::texteecran(texte);
    if (entier) {
        QCOMPARE(ecran, texte);
        return;
    }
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
        mot = c.isSpace() || c == QChar(0x200B) ? 0 : mot + 1;
        QVERIFY2(mot <= 17, qPrintable(QString::number(i)));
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
    QCOMPARE(visible, ::texteecran(attendu));
    QVERIFY(originalecachee);
    const QSize ecran = QApplication::primaryScreen()->availableSize();
    QVERIFY2(taille.width() <= ecran.width() && taille.height() <= ecran.height(),
             qPrintable(QStringLiteral("%1x%2").arg(taille.width()).arg(taille.height())));
}

QTEST_MAIN(Boitetest)
#include "boite_test.moc"
