// The program's pictures, as the window and the desktop get them from the resources.

#include "image.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTest>

class Ressourcestest : public QObject {
    Q_OBJECT

  private slots:
    void icone();
    void logo();
    void lecture_data();
    void lecture();
};

// 32 x 32 in 16 colours at most.
void Ressourcestest::icone() {
    QImageReader lecteur(QStringLiteral(":/MAINICON"));
    const QImage image = lecteur.read();
    QVERIFY2(!image.isNull(), qPrintable(lecteur.errorString()));
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QVERIFY(image.colorCount() <= 16);
    QVERIFY(!QIcon(QStringLiteral(":/MAINICON")).isNull());
}

// 46 x 45, 24 bits per pixel, with a last column unlike the one before it, so that losing it
// in the 45 x 45 picture can be seen.
void Ressourcestest::logo() {
    QImageReader lecteur(QStringLiteral(":/tolvex"));
    QCOMPARE(lecteur.format(), QByteArray("bmp"));
    const QImage image = lecteur.read();
    QVERIFY2(!image.isNull(), qPrintable(lecteur.errorString()));
    QCOMPARE(image.size(), QSize(46, 45));
    QCOMPARE(image.depth(), 32); // Qt's form of a 24-bit BMP: RGB32, no alpha
    QVERIFY(!image.hasAlphaChannel());
    for (int y = 0; y < image.height(); ++y) {
        QVERIFY2(image.pixel(45, y) != image.pixel(44, y), qPrintable(QString::number(y)));
        QCOMPARE(QColor(image.pixel(45, y)), QColor(255, 0, 0));
    }
}

void Ressourcestest::lecture_data() {
    QTest::addColumn<QString>("ressource");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("lisible");
    QTest::newRow("icone png") << ":/MAINICON" << QByteArray("png") << true;
    QTest::newRow("logo bmp") << ":/tolvex" << QByteArray("bmp") << true;
    // Told the wrong format, the reader does not fall back on guessing.
    QTest::newRow("logo lu en png") << ":/tolvex" << QByteArray("png") << false;
    QTest::newRow("absente") << ":/absente" << QByteArray("png") << false;
}

// The program's reader of its own pictures gives what Qt's guessing reader gives.
void Ressourcestest::lecture() {
    QFETCH(QString, ressource);
    QFETCH(QByteArray, format);
    QFETCH(bool, lisible);
    const QImage image = lireimage(ressource, format.constData());
    QCOMPARE(!image.isNull(), lisible);
    if (lisible) {
        const QImage attendue = QImageReader(ressource).read();
        QCOMPARE(image.format(), attendue.format());
        QCOMPARE(image, attendue);
    }
}

QTEST_MAIN(Ressourcestest)
#include "ressources_test.moc"
