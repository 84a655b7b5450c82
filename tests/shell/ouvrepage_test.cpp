// The web page opener: which text reaches the desktop, and when nothing does.

#include "constantes.h"
#include "ouvrepage.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <vector>

// Stands in for the desktop's browser.
class Navigateur : public QObject {
    Q_OBJECT

  public:
    std::vector<QUrl> ouvertes;

  public slots:
    void ouvre(const QUrl& url) { ouvertes.push_back(url); }
};

class Ouvrepagetest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { navigateur_.ouvertes.clear(); }

    void ouvrepage_data();
    void ouvrepage();

  private:
    Navigateur navigateur_;
};

void Ouvrepagetest::initTestCase() {
    for (const char* schema : {"http", "https", "halvoran"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(schema), &navigateur_, "ouvre");
    }
}

void Ouvrepagetest::cleanupTestCase() {
    for (const char* schema : {"http", "https", "halvoran"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
    }
}

void Ouvrepagetest::ouvrepage_data() {
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<bool>("resultat");
    QTest::addColumn<QString>("ouverte"); // empty: nothing reaches the desktop

    // Padding to an exact length of the text handed to the desktop, prefix included.
    const auto longue = [](const QString& debut, qsizetype longueur) {
        return debut + QString(longueur - debut.size(), u'a');
    };

    QTest::newRow("sans schéma") << QStringLiteral("www.Exemple.org/Mesure-Du-Rayon") << true
                                 << QStringLiteral("http://www.Exemple.org/Mesure-Du-Rayon");
    QTest::newRow("http minuscules")
        << QStringLiteral("http://exemple.org/a") << true << QStringLiteral("http://exemple.org/a");
    QTest::newRow("HTTP majuscules")
        << QStringLiteral("HTTP://EXEMPLE.ORG/A") << true << QStringLiteral("HTTP://EXEMPLE.ORG/A");
    QTest::newRow("hTtP mélange") << QStringLiteral("hTtP://exemple.org/B") << true
                                  << QStringLiteral("hTtP://exemple.org/B");
    QTest::newRow("http au milieu")
        << QStringLiteral("halvoran:lien?vers=HtTp://exemple.org") << true
        << QStringLiteral("halvoran:lien?vers=HtTp://exemple.org");
    QTest::newRow("https") << QStringLiteral("https://exemple.org/c") << true
                           << QStringLiteral("https://exemple.org/c");
    QTest::newRow("HTTPS majuscules") << QStringLiteral("HTTPS://Exemple.org/D") << true
                                      << QStringLiteral("HTTPS://Exemple.org/D");
    QTest::newRow("https au milieu ne compte pas") << QStringLiteral("exemple.org/https://") << true
                                                   << QStringLiteral("http://exemple.org/https://");

    const QString juste = longue(QStringLiteral("http://exemple.org/"), 255);
    QTest::newRow("255 avec le préfixe") << juste.mid(7) << true << juste;
    QTest::newRow("256 avec le préfixe")
        << longue(QStringLiteral("exemple.org/"), 249) << false << QString();
    QTest::newRow("255 complète") << juste << true << juste;
    QTest::newRow("256 complète") << longue(QStringLiteral("http://exemple.org/"), 256) << false
                                  << QString();
    QTest::newRow("adresse invalide") << QStringLiteral("http://[exemple") << false << QString();

    QTest::newRow("la page du programme")
        << QString::fromUtf16(adressepage) << true
        << QStringLiteral("http://") + QString::fromUtf16(adressepage);
}

void Ouvrepagetest::ouvrepage() {
    QFETCH(QString, adresse);
    QFETCH(bool, resultat);
    QFETCH(QString, ouverte);

    QCOMPARE(::ouvrepage(adresse), resultat);
    if (ouverte.isEmpty()) {
        QCOMPARE(navigateur_.ouvertes.size(), std::size_t{0});
    } else {
        QCOMPARE(navigateur_.ouvertes.size(), std::size_t{1});
        // QUrl lowers only scheme and host: the path, query and fragment compare letter for
        // letter, so an address whose letter case is lost fails here.
        QCOMPARE(navigateur_.ouvertes[0], QUrl(ouverte));
    }
}

QTEST_MAIN(Ouvrepagetest)
#include "ouvrepage_test.moc"
