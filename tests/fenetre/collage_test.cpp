// A huge paste into the fields: each keeps Qt's default limit of 32,767 characters, the error
// box quotes exactly what the field holds, and the field still takes keys afterwards.

#include "banc.h"

#include <QClipboard>
#include <QPushButton>

class Collage : public QObject {
    Q_OBJECT

  private slots:
    void limite_data();
    void limite();
    void faute();
};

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
    QCOMPARE(c->maxLength(), TForm1::longueurchamp);
    QCOMPARE(c->text(), QString(TForm1::longueurchamp, u'9'));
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
             u'\'' + QString(TForm1::longueurchamp, u'x') +
                 QStringLiteral("' n'est pas une valeur en virgule flottante correcte."));
    // The field takes keys again: its first character replaced by a digit.
    QTest::keyClick(f.Edit2, Qt::Key_Home);
    QTest::keyClick(f.Edit2, Qt::Key_Delete);
    QTest::keyClick(f.Edit2, Qt::Key_5);
    QCOMPARE(f.Edit2->text().size(), TForm1::longueurchamp);
    QVERIFY(f.Edit2->text().startsWith(u"5x"));
}

QTEST_MAIN(Collage)
#include "collage_test.moc"
