// The program's pictures, as the window and the desktop get them from the resources.

#include "image.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QSet>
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
    const QImage image = lireimage(imageicone);
    QCOMPARE(image.size(), QSize(32, 32));
    QSet<QRgb> couleurs;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            couleurs.insert(image.pixel(x, y));
        }
    }
    QVERIFY2(couleurs.size() <= 16, qPrintable(QString::number(couleurs.size())));
    QVERIFY(!QIcon(QPixmap::fromImage(image)).isNull());
}

// 46 x 45, 24 bits per pixel, with a last column unlike the one before it, so that losing it
// in the 45 x 45 picture can be seen.
void Ressourcestest::logo() {
    const QImage image = lireimage(imagelogo);
    QCOMPARE(image.size(), QSize(46, 45));
    QVERIFY(!image.hasAlphaChannel());
    for (int y = 0; y < image.height(); ++y) {
        QVERIFY2(image.pixel(45, y) != image.pixel(44, y), qPrintable(QString::number(y)));
        QCOMPARE(QColor(image.pixel(45, y)), QColor(255, 0, 0));
    }
}

void Ressourcestest::lecture_data() {
    QTest::addColumn<QString>("ressource");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QString>("maitre");
    QTest::newRow("icone") << ":/MAINICON" << QSize(32, 32) << "mainicon.png";
    QTest::newRow("logo") << ":/tolvex" << QSize(46, 45) << "tolvex.bmp";
    // Pixels of another count are refused, not read askew.
    QTest::newRow("logo sans sa dernière ligne") << ":/tolvex" << QSize(46, 44) << "";
    QTest::newRow("icone trop petite") << ":/MAINICON" << QSize(16, 16) << "";
    QTest::newRow("vide") << ":/MAINICON" << QSize(0, 0) << "";
    QTest::newRow("absente") << ":/absente" << QSize(32, 32) << "";
}

// The resources hold the pixels of the pictures dessine.sh made, unchanged: what Qt reads from
// those files.
void Ressourcestest::lecture() {
    QFETCH(QString, ressource);
    QFETCH(QSize, taille);
    QFETCH(QString, maitre);
    const QImage image = lireimage(ressource, taille);
    QCOMPARE(!image.isNull(), !maitre.isEmpty());
    if (!maitre.isEmpty()) {
        QImageReader lecteur(QStringLiteral(IMAGES "/") + maitre);
        const QImage attendue = lecteur.read();
        QVERIFY2(!attendue.isNull(), qPrintable(lecteur.errorString()));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image, attendue.convertToFormat(QImage::Format_RGB32));
    }
}

QTEST_MAIN(Ressourcestest)
#include "ressources_test.moc"
