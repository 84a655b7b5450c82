// The menus and the box buttons that Qt labels itself are French whatever the desktop's
// language: this test runs under the C locale, with the catalogue installed as start-up does.

#include "banc.h"
#include "traduction.h"

#include <QAction>
#include <QDateEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The texts of `cible`'s context menu's entries (mnemonics and shortcuts left out).
QStringList menu(QWidget* cible) {
    QStringList textes;
    lismenu(cible, [&](QMenu& m) {
        for (const QAction* a : m.actions()) {
            if (!a->isSeparator()) {
                textes << a->text().section(u'\t', 0, 0).remove(u'&');
            }
        }
    });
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
    void boutons();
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

// The buttons of a desktop box that Qt labels itself, as the box shows them.
void Menus::boutons() {
    QMessageBox boite(QMessageBox::Warning, QStringLiteral("Problème"), QStringLiteral("Texte"),
                      QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    boite.show();
    QVERIFY(QTest::qWaitForWindowExposed(&boite));
    QStringList textes;
    for (const QAbstractButton* b : boite.buttons()) {
        textes << b->text().remove(u'&');
    }
    textes.sort();
    QCOMPARE(textes, (QStringList{"Annuler", "Non", "OK", "Oui"}));
}

QTEST_MAIN(Menus)
#include "menus_test.moc"
