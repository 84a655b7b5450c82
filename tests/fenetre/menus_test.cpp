// The menus that Qt draws itself are French whatever the desktop's language: this test runs
// under the C locale, with the catalogue installed as start-up installs it.

#include "banc.h"
#include "traduction.h"

#include <QAction>
#include <QDateEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

namespace {

// Opens `cible`'s context menu by a right click and gives the texts of its entries
// (mnemonics and shortcuts left out), closing it again. Some menus are run modally (exec),
// others not (popup): a timer reads whichever opens.
QStringList menu(QWidget* cible) {
    QStringList textes;
    QTimer lecteur;
    lecteur.setInterval(10);
    QObject::connect(&lecteur, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m) {
            return;
        }
        lecteur.stop();
        for (const QAction* a : m->actions()) {
            if (!a->isSeparator()) {
                textes << a->text().section(u'\t', 0, 0).remove(u'&');
            }
        }
        m->close();
    });
    lecteur.start();
    // Through the window, as the platform delivers it: Qt makes the context menu event there.
    QTest::mouseClick(cible->window()->windowHandle(), Qt::RightButton, {},
                      cible->mapTo(cible->window(), cible->rect().center()));
    if (!QTest::qWaitFor([&] { return !textes.isEmpty(); }, 2000)) {
        lecteur.stop();
    }
    return textes;
}

// A control by its name, or one of the scroll area's two bars.
QWidget* controle(TForm1& f, const QString& nom) {
    if (nom == u"vertical") {
        return f.defilement->verticalScrollBar();
    }
    if (nom == u"horizontal") {
        return f.defilement->horizontalScrollBar();
    }
    return f.findChild<QWidget*>(nom);
}

} // namespace

class Menus : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void francais_data();
    void francais();
};

void Menus::initTestCase() {
    QVERIFY(chargetraduction(*QCoreApplication::instance()));
}

void Menus::francais_data() {
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QStringList>("attendu");
    const QStringList edition{"Annuler", "Rétablir",  "Couper",           "Copier",
                              "Coller",  "Supprimer", "Tout sélectionner"};
    QTest::newRow("champ") << "Edit1" << edition;
    QTest::newRow("date") << "datepick" << edition + QStringList{"Augmenter", "Diminuer"};
    QTest::newRow("defilement vertical")
        << "vertical" << QStringList{"Défiler jusqu'ici",  "Haut",          "Bas",
                                     "Page précédente",    "Page suivante", "Défiler vers le haut",
                                     "Défiler vers le bas"};
    QTest::newRow("defilement horizontal")
        << "horizontal"
        << QStringList{"Défiler jusqu'ici",     "Bord gauche",   "Bord droit",
                       "Page précédente",       "Page suivante", "Défiler vers la gauche",
                       "Défiler vers la droite"};
}

void Menus::francais() {
    QFETCH(QString, cible);
    QFETCH(QStringList, attendu);
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    // Smaller than the controls, so that both scroll bars show.
    banc.fenetre->resize(300, 200);
    QWidget* w = controle(*banc.fenetre, cible);
    QVERIFY(w);
    QTRY_VERIFY(w->isVisible());
    QCOMPARE(menu(w), attendu);
}

QTEST_MAIN(Menus)
#include "menus_test.moc"
