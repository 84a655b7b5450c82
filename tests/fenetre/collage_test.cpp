// Pastes into the fields: the line breaks that end a copied cell or line are left out, whichever
// way the text arrives; anything else stays and is refused. A huge paste: each field keeps Qt's
// default limit of 32,767 characters, the error box quotes exactly what the field holds, and the
// field still takes keys afterwards.

#include "banc.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

namespace {

// The most characters a field holds: Qt's default limit.
constexpr int maximum = 32767;

// Pastes `texte` into `champ` as the user would by `voie`: Shift+Insert, the context menu's
// Paste, or a drop at the end of the field's text.
void colle(QLineEdit* champ, const QString& voie, const QString& texte) {
    champ->setFocus(Qt::MouseFocusReason);
    champ->end(false);
    if (voie == u"depot") {
        QMimeData donnees;
        donnees.setText(texte);
        // As a drag brings it: into the field, over its end, then dropped there.
        const QPoint bout(champ->width() - 4, champ->height() / 2);
        QDragEnterEvent entree(bout, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(champ, &entree);
        QDragMoveEvent survol(bout, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(champ, &survol);
        QDropEvent depot(bout, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(champ, &depot);
        return;
    }
    QApplication::clipboard()->setText(texte);
    if (voie == u"touche") {
        QTest::keyClick(champ, Qt::Key_Insert, Qt::ShiftModifier);
        return;
    }
    bool vu = false;
    QVERIFY(lismenu(champ, [&](QMenu& m) {
        for (QAction* a : m.actions()) {
            if (a->text().startsWith(u"&Paste")) {
                vu = true;
                m.close();
                a->trigger();
                return;
            }
        }
    }));
    QVERIFY(vu);
}

} // namespace

class Collage : public QObject {
    Q_OBJECT

  private slots:
    void finligne_data();
    void finligne();
    void limite_data();
    void limite();
    void faute();
};

void Collage::finligne_data() {
    QTest::addColumn<QString>("voie");
    QTest::addColumn<QString>("colle");
    QTest::addColumn<QString>("champ"); // what Edit8 then holds
    QTest::addColumn<QString>("duree"); // etikduree after Calcul durée
    QTest::addColumn<QStringList>("boites");
    const QString refus = QStringLiteral("' n'est pas une valeur en virgule flottante correcte.");
    // clang-format off
    QTest::newRow("lf touche")      << "touche" << "6400\n"     << "6400" << "12.39 s" << QStringList{};
    QTest::newRow("crlf touche")    << "touche" << "6400\r\n"   << "6400" << "12.39 s" << QStringList{};
    QTest::newRow("cr touche")      << "touche" << "6400\r"     << "6400" << "12.39 s" << QStringList{};
    QTest::newRow("lignes touche")  << "touche" << "6400\n\r\n" << "6400" << "12.39 s" << QStringList{};
    QTest::newRow("lf menu")        << "menu"   << "6400\n"     << "6400" << "12.39 s" << QStringList{};
    QTest::newRow("crlf menu")      << "menu"   << "6400\r\n"   << "6400" << "12.39 s" << QStringList{};
    QTest::newRow("lf depot")       << "depot"  << "6400\n"     << "6400" << "12.39 s" << QStringList{};
    QTest::newRow("crlf depot")     << "depot"  << "6400\r\n"   << "6400" << "12.39 s" << QStringList{};
    QTest::newRow("sans fin depot") << "depot"  << "6400"       << "6400" << "12.39 s" << QStringList{};
    QTest::newRow("ligne dedans")   << "touche" << "64\n00\n"   << "64\n00" << "Durée" << QStringList{erreur("'64\n00" + refus)};
    QTest::newRow("tabulation")     << "menu"   << "6400\t\r\n" << "6400\t" << "Durée" << QStringList{erreur("'6400\t" + refus)};
    QTest::newRow("ligne devant")   << "depot"  << "\n6400"     << "\n6400" << "Durée" << QStringList{erreur("'\n6400" + refus)};
    // clang-format on
}

// Into Rayon Terre, the other fields of the prediction filled: h 1.3 m, latitude 45°,
// declination 0° give 12.39 s for 6400 km.
void Collage::finligne() {
    QFETCH(QString, voie);
    QFETCH(QString, colle);
    QFETCH(QString, champ);
    QFETCH(QString, duree);
    QFETCH(QStringList, boites);
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    saisit(f.Edit6, QStringLiteral("45"));
    saisit(f.Edit7, QStringLiteral("0"));
    saisit(f.Edit8, QString());
    ::colle(f.Edit8, voie, colle);
    QCOMPARE(f.Edit8->text(), champ);
    QTest::mouseClick(f.comprev, Qt::LeftButton);
    QCOMPARE(f.etikduree->text(), duree);
    QCOMPARE(banc.vues(), boites);
}

void Collage::limite_data() {
    QTest::addColumn<QString>("champ");
    for (const char* nom :
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"}) {
        QTest::newRow(nom) << QString::fromLatin1(nom);
    }
}

// A mebibyte pasted with Shift+Insert, which the key filter lets through like any paste.
void Collage::limite() {
    QFETCH(QString, champ);
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    auto* c = banc.fenetre->findChild<QLineEdit*>(champ);
    QVERIFY(c);
    QApplication::clipboard()->setText(QString(1 << 20, u'9'));
    saisit(c, QString());
    QTest::keyClick(c, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(c->maxLength(), maximum);
    QCOMPARE(c->text(), QString(maximum, u'9'));
}

void Collage::faute() {
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    TForm1& f = *banc.fenetre;
    saisit(f.Edit3, QStringLiteral("45"));
    QApplication::clipboard()->setText(QString(1 << 20, u'x'));
    saisit(f.Edit2, QString());
    QTest::keyClick(f.Edit2, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(f.commesure, Qt::LeftButton);
    QCOMPARE(banc.boites.size(), 1u);
    QCOMPARE(banc.boites[0].texte,
             u'\'' + QString(maximum, u'x') +
                 QStringLiteral("' n'est pas une valeur en virgule flottante correcte."));
    // The field takes keys again: its first character replaced by a digit.
    QTest::keyClick(f.Edit2, Qt::Key_Home);
    QTest::keyClick(f.Edit2, Qt::Key_Delete);
    QTest::keyClick(f.Edit2, Qt::Key_5);
    QCOMPARE(f.Edit2->text().size(), maximum);
    QVERIFY(f.Edit2->text().startsWith(u"5x"));
}

QTEST_MAIN(Collage)
#include "collage_test.moc"
