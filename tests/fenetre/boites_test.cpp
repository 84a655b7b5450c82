// The real boxes over the real window: each is the main window's child and transient for it,
// so that the desktop places it over the window, and application-modal; whether the window is
// active or not, as under Wayland, where no window may be.

#include "banc.h"
#include "creation.h"
#include "surboite.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <stdexcept>

namespace {

// What the box on screen was, read before it is dismissed by a click on OK.
struct Vue {
    bool vue = false;
    QString texte;
    QWidget* parent = nullptr;
    QWindow* transitoire = nullptr;
    Qt::WindowModality modalite = Qt::NonModal;
};

// Runs `action`, which opens a box, and reads that box.
template <typename Action>
Vue regarde(Action action) {
    Vue v;
    surboite(action, [&](const QMessageBox& box) {
        v.vue = true;
        v.texte = box.text();
        v.parent = box.parentWidget();
        v.transitoire = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
        v.modalite = box.windowModality();
    });
    return v;
}

} // namespace

class Boites : public QObject {
    Q_OBJECT

  private slots:
    void proprietaire_data();
    void proprietaire();
    void demarrage();
    void echec();
};

void Boites::proprietaire_data() {
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("mesure");
    QTest::addColumn<QString>("texte");

    const QString avertissement = QStringLiteral("Le Soleil n'est pas visible...");
    const QString faute =
        QStringLiteral("'1.3' n'est pas une valeur en virgule flottante correcte.");
    QTest::newRow("avertissement, fenêtre active") << true << true << avertissement;
    QTest::newRow("avertissement, aucune fenêtre active") << false << true << avertissement;
    QTest::newRow("erreur, fenêtre active") << true << false << faute;
    QTest::newRow("erreur, aucune fenêtre active") << false << false << faute;
}

void Boites::proprietaire() {
    QFETCH(bool, active);
    QFETCH(bool, mesure);
    QFETCH(QString, texte);
    // Under "," the height "1.3" is no number; under "." it reads, and 70° gives the warning.
    Banc banc(QDate(2003, 4, 29), mesure ? u'.' : u',');
    remplaceboite({});
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    if (mesure) {
        remplit(f, true, {"1.3", "70", "12", "23.45"});
    } else {
        saisit(f.Edit2, "12,39");
        saisit(f.Edit3, "45");
    }
    if (!active) {
        // Nothing public clears the active window: Qt 6.5 deprecates this call for
        // QWidget::activateWindow, which can only make one active.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(nullptr);
        QT_WARNING_POP
        QCOMPARE(QApplication::activeWindow(), nullptr);
    }

    const Vue v = regarde([&] { QTest::mouseClick(f.commesure, Qt::LeftButton); });

    QVERIFY(v.vue);
    QCOMPARE(v.texte, texte);
    QCOMPARE(v.parent, &f);
    QVERIFY(f.windowHandle());
    QCOMPARE(v.transitoire, f.windowHandle());
    QCOMPARE(v.modalite, Qt::ApplicationModal);
}

// A fault while the window is created: the box comes before any window is on screen, so it
// has no owner, and it is still application-modal.
void Boites::demarrage() {
    QDate jour(2024, 3, 22); // the right ascension faults that day
    Vue v;
    std::unique_ptr<TForm1> f;
    v = regarde([&] { f = std::make_unique<TForm1>([jour] { return jour; }); });
    QVERIFY(v.vue);
    QCOMPARE(v.texte, QStringLiteral("Opération en virgule flottante incorrecte."));
    QCOMPARE(v.parent, nullptr);
    QCOMPARE(v.transitoire, nullptr);
    QCOMPARE(v.modalite, Qt::ApplicationModal);
}

// The window cannot be built: the start-up failure box has no window to belong to, and is
// application-modal all the same.
void Boites::echec() {
    const Vue v =
        regarde([&] { QVERIFY(!creefenetre([] { throw std::runtime_error("essai"); })); });
    QVERIFY(v.vue);
    QCOMPARE(v.texte, QStringLiteral("Exception std::runtime_error : essai."));
    QCOMPARE(v.parent, nullptr);
    QCOMPARE(v.transitoire, nullptr);
    QCOMPARE(v.modalite, Qt::ApplicationModal);
}

QTEST_MAIN(Boites)
#include "boites_test.moc"
