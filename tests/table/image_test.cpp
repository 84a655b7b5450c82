// The picture of a year from the outside: halvoran-table image writes a PNG of 1280 x 720 whose
// curve passes where the declination of its days puts it, with the fault days marked, and an SVG
// with the same size and its French texts; without any display.

#include "programme.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// The geometry the picture promises (dessin.h): day j of a year of n days at x = 90 + (j + 0.5)
// * 1150 / n, d degrees at y = 90 + (25 - d) * 10.8.
int x(int j, int n) {
    return static_cast<int>(std::lround(90 + (j + 0.5) * 1150.0 / n));
}
double y(double degres) {
    return 90 + (25 - degres) * 10.8;
}

const QColor courbe(0, 70, 180);
const QColor faute(210, 0, 0);

bool proche(QRgb a, const QColor& b) {
    return std::abs(qRed(a) - b.red()) < 40 && std::abs(qGreen(a) - b.green()) < 40 &&
           std::abs(qBlue(a) - b.blue()) < 40;
}

// The rows of column x where the colour is found, top to bottom.
std::vector<int> rangees(const QImage& image, int colonne, const QColor& c) {
    std::vector<int> r;
    for (int i = 90; i <= 630; ++i) {
        if (proche(image.pixel(colonne, i), c)) {
            r.push_back(i);
        }
    }
    return r;
}

// The declination of a day in degrees, from the program's JSON (checked against the recorded
// table in releve_test.cpp).
double declinaison(const char* jour) {
    const Sortie s = lance({"jours", jour, "--format", "json"});
    return QJsonDocument::fromJson(s.sortie).array().at(0).toObject().value("delta").toDouble();
}

class Image : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dossier.isValid()); }
    QString chemin(const char* nom) const { return dossier.filePath(QString::fromLatin1(nom)); }
    QTemporaryDir dossier;
};

// No display at all: the program draws offscreen by itself.
const std::vector<std::pair<QString, QString>> sansbureau = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", "xcb"}};

TEST_F(Image, Png2024) {
    const Sortie s = lance({"image", "2024", chemin("annee.png")}, {}, sansbureau);
    ASSERT_EQ(s.statut, 0) << s.erreurs.toStdString();
    EXPECT_TRUE(s.sortie.isEmpty());
    EXPECT_TRUE(s.erreurs.isEmpty()) << s.erreurs.toStdString();
    QImage image;
    ASSERT_TRUE(image.load(chemin("annee.png"), "PNG"));
    EXPECT_EQ(image.size(), QSize(1280, 720));
    EXPECT_EQ(image.pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1277, 717), qRgb(255, 255, 255));

    // 2024 has 366 days. The June solstice, 2024-06-21 (day 172), 23.45 degrees: the curve's
    // topmost pixel in its column lies within two pixels of that height (the curve is 3 px wide).
    const auto juin = rangees(image, x(172, 366) + 10, courbe);
    ASSERT_FALSE(juin.empty());
    EXPECT_NEAR(juin.front(), y(23.45), 3);
    // 1 February (day 31), as its row gives it: the middle of the curve's pixels.
    const auto fevrier = rangees(image, x(31, 366), courbe);
    ASSERT_FALSE(fevrier.empty());
    EXPECT_NEAR((fevrier.front() + fevrier.back()) / 2.0, y(declinaison("2024-02-01")), 2);

    // The fault days 2024-03-22 and 2024-03-23 (days 81 and 82, .74 and 1.14 degrees) carry
    // the fault's mark; 2024-05-01 (day 121) does not, and its curve passes where its row says.
    for (const auto& [j, d] : {std::pair{81, 0.74}, std::pair{82, 1.14}}) {
        const auto r = rangees(image, x(j, 366), faute);
        ASSERT_FALSE(r.empty()) << "day " << j;
        EXPECT_NEAR((r.front() + r.back()) / 2.0, y(d), 3) << "day " << j;
    }
    const auto mai = rangees(image, x(121, 366), courbe);
    ASSERT_FALSE(mai.empty());
    const double ymai = y(declinaison("2024-05-01"));
    EXPECT_NEAR((mai.front() + mai.back()) / 2.0, ymai, 2);
    for (const int r : rangees(image, x(121, 366), faute)) {
        EXPECT_GT(std::abs(r - ymai), 10) << "a fault's mark on 2024-05-01, row " << r;
    }
}

TEST_F(Image, SvgMemeTaille) {
    const Sortie s = lance({"image", "2023", chemin("annee.SVG")}, {}, sansbureau);
    ASSERT_EQ(s.statut, 0) << s.erreurs.toStdString();
    QFile f(chemin("annee.SVG"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    std::optional<QString> boite;
    QString titre;
    QString textes;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"svg") {
            boite = xml.attributes().value("viewBox").toString();
        } else if (xml.name() == u"title") {
            titre = xml.readElementText();
        } else if (xml.name() == u"text") {
            textes += xml.readElementText(QXmlStreamReader::IncludeChildElements) + u'\n';
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(boite, QStringLiteral("0 0 1280 720"));
    EXPECT_EQ(titre, QStringLiteral("Déclinaison du Soleil en 2023"));
    for (const char* t :
         {"Déclinaison du Soleil en 2023", "solstice de juin", "solstice de décembre",
          "déclinaison (°)", "janv.", "Opération en virgule flottante incorrecte."}) {
        EXPECT_TRUE(textes.contains(QString::fromUtf8(t))) << t;
    }
}

// The separator in force writes the solstices' declinations as the window does.
TEST_F(Image, SeparateurDesTextes) {
    for (const auto& [sep, texte] : {std::pair{",", "23,45 °"}, std::pair{".", "23.45 °"}}) {
        const Sortie s = lance({"image", "2024", chemin("a.svg"), "--separateur", sep});
        ASSERT_EQ(s.statut, 0);
        QFile f(chemin("a.svg"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QString::fromUtf8(texte))) << texte;
    }
}

// A file that cannot be written: a French line, exit status 1, and nothing left behind.
TEST_F(Image, FichierImpossible) {
    const Sortie s = lance({"image", "2024", chemin("absent/annee.png")});
    EXPECT_EQ(s.statut, 1);
    EXPECT_TRUE(s.erreurs.startsWith("halvoran-table : impossible d'écrire « "))
        << s.erreurs.toStdString();
    EXPECT_TRUE(s.erreurs.contains("dossier ou fichier introuvable")) << s.erreurs.toStdString();
    EXPECT_FALSE(QFile::exists(chemin("absent")));
}

} // namespace
