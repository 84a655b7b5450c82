// Where the window opens: at the layout's position where it fits on the screen, moved onto
// the available area where it does not (a small screen, or a large scale factor).

#include "banc.h"
#include "place.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

class Place : public QObject {
    Q_OBJECT

  private slots:
    void place_data();
    void place();
    void taille_data();
    void taille();
    void echelle1();
    void echelle2();
    void echelle3();
};

void Place::place_data() {
    QTest::addColumn<QRect>("disponible");
    QTest::addColumn<QPoint>("attendu");

    // The window is 472 x 394 and wants 211, 109.
    QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024) << QPoint(211, 109);
    QTest::newRow("juste assez") << QRect(0, 0, 683, 503) << QPoint(211, 109);
    QTest::newRow("1280x1024 à l'échelle 2") << QRect(0, 0, 640, 512) << QPoint(168, 109);
    QTest::newRow("trop bas") << QRect(0, 0, 800, 450) << QPoint(211, 56);
    QTest::newRow("plus petit que la fenêtre") << QRect(0, 0, 400, 300) << QPoint(0, 0);
    QTest::newRow("barre en haut et à gauche") << QRect(240, 160, 1040, 864) << QPoint(240, 160);
    QTest::newRow("second écran à droite") << QRect(1280, 0, 1920, 1080) << QPoint(1280, 109);
    QTest::newRow("écran à gauche, petit") << QRect(-640, 0, 640, 480) << QPoint(-472, 86);
}

void Place::place() {
    QFETCH(QRect, disponible);
    QFETCH(QPoint, attendu);
    QCOMPARE(::place(QPoint(211, 109), QSize(472, 394), disponible), attendu);
}

void Place::taille_data() {
    QTest::addColumn<QSize>("bordure");
    QTest::addColumn<QRect>("disponible");
    QTest::addColumn<QSize>("attendu");

    // The window wants a client area of 464 x 367.
    QTest::newRow("1280x1024") << QSize(8, 27) << QRect(0, 0, 1280, 1024) << QSize(464, 367);
    QTest::newRow("1280x1024 à l'échelle 3, sans bordure")
        << QSize(0, 0) << QRect(0, 0, 427, 341) << QSize(427, 341);
    QTest::newRow("1280x1024 à l'échelle 3")
        << QSize(8, 27) << QRect(0, 0, 427, 341) << QSize(419, 314);
    QTest::newRow("trop bas seulement") << QSize(8, 27) << QRect(0, 0, 800, 300) << QSize(464, 273);
    QTest::newRow("juste assez") << QSize(8, 27) << QRect(10, 10, 472, 394) << QSize(464, 367);
    QTest::newRow("bordure plus grande que l'écran")
        << QSize(8, 500) << QRect(0, 0, 427, 341) << QSize(419, 0);
}

void Place::taille() {
    QFETCH(QSize, bordure);
    QFETCH(QRect, disponible);
    QFETCH(QSize, attendu);
    QCOMPARE(::taille(QSize(464, 367), bordure, disponible), attendu);
}

// The real window on a 1280 x 1024 screen at scale 1: the layout's own position.
void Place::echelle1() {
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 1024));
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    QCOMPARE(banc.fenetre->frameGeometry().topLeft(), QPoint(211, 109));
}

// The same screen at scale 2 (QT_SCALE_FACTOR=2): 640 x 512 logical pixels, and the window
// wholly on it, as near as it fits to the layout's position.
void Place::echelle2() {
    const QRect disponible = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(disponible, QRect(0, 0, 640, 512));
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    const QRect exterieur = banc.fenetre->frameGeometry();
    QVERIFY2(disponible.contains(exterieur), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                            .arg(exterieur.x())
                                                            .arg(exterieur.y())
                                                            .arg(exterieur.width())
                                                            .arg(exterieur.height())));
    QCOMPARE(exterieur.y(), 109);
}

// At scale 3 (QT_SCALE_FACTOR=3) the screen has 427 x 341 logical pixels, less than the layout:
// the window takes the available area, and its scroll bars show the rest.
void Place::echelle3() {
    const QRect disponible = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(disponible, QRect(0, 0, 427, 341));
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    const QRect exterieur = banc.fenetre->frameGeometry();
    QCOMPARE(exterieur, disponible);
    QVERIFY(banc.fenetre->defilement->horizontalScrollBar()->isVisible());
    QVERIFY(banc.fenetre->defilement->verticalScrollBar()->isVisible());
}

QTEST_MAIN(Place)
#include "place_test.moc"
