// The program's pictures, as the window and the desktop get them from the resources.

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

QTEST_MAIN(Ressourcestest)
#include "ressources_test.moc"
