// The error box: its text rule, its caption and icon, and the real modal box.

#include "boite.h"
#include "fault.h"
#include "montrefaute.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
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
    // Polls until the box is up, reads it, then dismisses it with a real click on OK.
    QTimer minuterie;
    minuterie.setInterval(10);
    QObject::connect(&minuterie, &QTimer::timeout, &minuterie, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        minuterie.stop();
        vue = true;
        texte = box->text();
        titre = box->windowTitle();
        icone = box->icon();
        proprietaire = box->parentWidget();
        modalite = box->windowModality();
        format = box->textFormat();
        boutons = static_cast<int>(box->buttons().size());
        standard = box->standardButtons();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            box->reject();
        }
    });
    minuterie.start();

    // Markup in a message must show as typed.
    ::montrefaute(Fault(FaultKind::Conversion, "<b>1,3</b>"));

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

QTEST_MAIN(Boitetest)
#include "boite_test.moc"
