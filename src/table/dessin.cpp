/*
 * Computes a year day by day, then paints it with one set of drawing functions, on a raster image
 * or into an SVG generator, so both pictures agree. The drawing functions read the same Annee and
 * place things through x and y, which turn a day's index and a declination into pixels. The
 * painting order matters, since each layer covers the ones before it: ground, grid, titles, curve,
 * fault marks, solstices. Each function sets the pen, brush and font it needs rather than rely on
 * what the previous one left.
 */
#include "dessin.h"

#include "jours.h"
#include "nombre.h"
#include "resultats.h"

#include <QBuffer>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr double gauche = 90, haut = 90, largeur = 1150, hauteur = 540;
// The 50 is the span from degrehaut down to -25, so one degree takes 540 / 50 = 10.8 pixels. The
// grid loop in cadre runs over the same span and must change with it.
constexpr double degrehaut = 25, pixelsdegre = hauteur / 50;

// jours[i] is the day premier + i, without gaps: the drawing functions turn an index into a date
// by that addition alone.
struct Annee {
    int annee = 0;
    std::chrono::sys_days premier{};
    std::vector<Journee> jours;
};

Annee calcule(int annee) {
    using namespace std::chrono;
    Annee a;
    a.annee = annee;
    a.premier = sys_days{year{annee} / January / 1};
    const sys_days dernier{year{annee} / December / 31};
    // 31 December is included, so jours holds 365 or 366 entries and x never divides by zero.
    for (sys_days j = a.premier; j <= dernier; j += days{1}) {
        a.jours.push_back(journee(j));
    }
    return a;
}

// The half puts a day's point in the middle of its slot. With 365 days a slot is about 3.15 pixels
// wide, and 1 January falls at 90 + 0.5 * 3.15, about 91.6.
double x(const Annee& a, double j) {
    return gauche + (j + 0.5) * largeur / static_cast<double>(a.jours.size());
}

// The subtraction is reversed because the painter's y grows downwards: 0 degrees gives 90 + 25 *
// 10.8 = 360, the middle of the area.
double y(double degres) {
    return haut + (degrehaut - degres) * pixelsdegre;
}

// Sizes are in pixels, not points, so that the texts keep the same proportions whatever resolution
// the paint device reports.
QFont police(int pixels, bool gras = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

// Fixed rather than taken from the system, so that the month names are French on every machine.
const QLocale francais(QLocale::French, QLocale::France);

// "21 juin"
QString datefrancaise(std::chrono::sys_days jour) {
    const std::chrono::year_month_day d{jour};
    return ecrireentier(static_cast<std::int32_t>(static_cast<unsigned>(d.day()))) + u' ' +
           francais.standaloneMonthName(static_cast<int>(static_cast<unsigned>(d.month())),
                                        QLocale::LongFormat);
}

void cadre(QPainter& p, const Annee& a) {
    using namespace std::chrono;
    const QRectF zone(gauche, haut, largeur, hauteur);
    p.setFont(police(14));
    // Every 5 degrees, the equator's line darker.
    for (int d = -25; d <= 25; d += 5) {
        p.setPen(QPen(d == 0 ? QColor(110, 110, 110) : QColor(215, 215, 215), 1));
        p.drawLine(QPointF(gauche, y(d)), QPointF(gauche + largeur, y(d)));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y(d) - 10, gauche - 10, 20), Qt::AlignRight | Qt::AlignVCenter,
                   ecrireentier(d) + QStringLiteral(" °"));
    }
    // The months: a line where each begins, its name in the middle.
    for (unsigned m = 1; m <= 12; ++m) {
        const sys_days debut{year{a.annee} / month{m} / 1};
        // December has no following month to start from, so its end comes from the number of days.
        // A month's line stands at the edge between two slots, without x's half day: in a 365-day
        // year February begins at 90 + 31 * 1150 / 365, about 187.7, between the points of 31
        // January (186.1) and 1 February (189.2).
        const sys_days fin =
            m == 12 ? a.premier + days{a.jours.size()} : sys_days{year{a.annee} / month{m + 1} / 1};
        const double x0 = gauche + static_cast<double>((debut - a.premier).count()) * largeur /
                                       static_cast<double>(a.jours.size());
        const double x1 = gauche + static_cast<double>((fin - a.premier).count()) * largeur /
                                       static_cast<double>(a.jours.size());
        p.setPen(QPen(QColor(215, 215, 215), 1));
        p.drawLine(QPointF(x0, haut), QPointF(x0, haut + hauteur));
        p.setPen(Qt::black);
        p.drawText(QRectF(x0, haut + hauteur + 6, x1 - x0, 20), Qt::AlignCenter,
                   francais.standaloneMonthName(static_cast<int>(m), QLocale::ShortFormat));
    }
    // The frame comes last, over the ends of the grey lines, and without a brush, which would
    // paint over the grid.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(zone);
}

void titres(QPainter& p, const Annee& a) {
    p.setPen(Qt::black);
    p.setFont(police(28, true));
    p.drawText(QRectF(0, 14, largeurdessin, 36), Qt::AlignCenter,
               QStringLiteral("Déclinaison du Soleil en %1").arg(a.annee));
    p.setFont(police(15));
    p.drawText(QRectF(0, 52, largeurdessin, 24), Qt::AlignCenter,
               QStringLiteral("un point par jour, calculé comme dans la fenêtre de Halvoran"));
    p.setFont(police(15));
    p.drawText(QRectF(gauche, haut + hauteur + 28, largeur, 22), Qt::AlignCenter,
               QStringLiteral("jours de l'année"));
    // With the origin moved to the middle of the left margin and turned by -90 degrees, a
    // rectangle centred on zero gives a title reading upwards. Without the restore, every later
    // layer would be drawn turned.
    p.save();
    p.translate(22, haut + hauteur / 2);
    p.rotate(-90);
    p.drawText(QRectF(-hauteur / 2, -11, hauteur, 22), Qt::AlignCenter,
               QStringLiteral("déclinaison (°)"));
    p.restore();
}

void courbe(QPainter& p, const Annee& a) {
    QPainterPath chemin;
    for (std::size_t j = 0; j < a.jours.size(); ++j) {
        const QPointF point(x(a, static_cast<double>(j)), y(a.jours[j].declinaison.delta));
        if (j == 0) {
            chemin.moveTo(point);
        } else {
            chemin.lineTo(point);
        }
    }
    p.setPen(QPen(encrecourbe, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A brush would fill the area enclosed by the path.
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
}

// The fault days, by runs of consecutive days, each run labelled with its dates; the legend
// gives the error box's text.
void fautes(QPainter& p, const Annee& a) {
    QString message;
    p.setFont(police(14));
    for (std::size_t j = 0; j < a.jours.size(); ++j) {
        // A day without a right ascension is a fault day; its declination is still there to place
        // the mark.
        if (a.jours[j].ascension) {
            continue;
        }
        // Each run overwrites this, so the legend shows the text of the year's last run.
        message = a.jours[j].message;
        std::size_t fin = j;
        // fin stops at the last day of the run, or at the last day of the year.
        while (fin + 1 < a.jours.size() && !a.jours[fin + 1].ascension) {
            ++fin;
        }
        for (std::size_t k = j; k <= fin; ++k) {
            p.setPen(Qt::NoPen);
            p.setBrush(encrefaute);
            p.drawEllipse(QPointF(x(a, static_cast<double>(k)), y(a.jours[k].declinaison.delta)), 6,
                          6);
        }
        const auto jour = [&](std::size_t k) {
            return a.premier + std::chrono::days{k};
        };
        QString dates = datefrancaise(jour(j));
        // For several days the month is named once, after the last: "20 et 21 mars" for two days,
        // "20 au 22 mars" for three.
        if (fin > j) {
            dates = ecrireentier(static_cast<std::int32_t>(
                        static_cast<unsigned>(std::chrono::year_month_day{jour(j)}.day()))) +
                    (fin == j + 1 ? QStringLiteral(" et ") : QStringLiteral(" au ")) +
                    datefrancaise(jour(fin));
        }
        // Rising in March, the curve leaves the lower right free; falling in September, the
        // upper right.
        const bool montante = a.jours[fin].declinaison.delta > a.jours[j].declinaison.delta;
        const QPointF coin(x(a, static_cast<double>(fin)) + 12,
                           y(a.jours[fin].declinaison.delta) + (montante ? 10 : -50));
        p.setPen(encrefaute);
        p.drawText(QRectF(coin, QSizeF(320, 40)), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("équinoxe, ") + dates +
                       QStringLiteral(" :\nascension droite non calculable"));
        // The loop's own increment then moves to the day after the run, so no run is labelled
        // twice.
        j = fin;
    }
    // Without a fault day the message stays empty and the legend is left out.
    if (message.isEmpty()) {
        return;
    }
    const double yl = hauteurdessin - 22;
    p.setPen(Qt::NoPen);
    p.setBrush(encrefaute);
    p.drawEllipse(QPointF(gauche + 6, yl), 6, 6);
    p.setPen(Qt::black);
    p.setFont(police(14));
    p.drawText(QRectF(gauche + 20, yl - 10, largeur - 20, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("jour où l'ascension droite ne se calcule pas : ") + message);
}

// The solstices are the days with the highest and the lowest computed declination, not the exact
// instants. The comparisons are strict, so the first of equal days is kept.
void solstices(QPainter& p, const Annee& a) {
    std::size_t nord = 0;
    std::size_t sud = 0;
    for (std::size_t j = 1; j < a.jours.size(); ++j) {
        if (a.jours[j].declinaison.delta > a.jours[nord].declinaison.delta) {
            nord = j;
        }
        if (a.jours[j].declinaison.delta < a.jours[sud].declinaison.delta) {
            sud = j;
        }
    }
    p.setFont(police(14));
    for (const std::size_t j : {nord, sud}) {
        const double delta = a.jours[j].declinaison.delta;
        const std::chrono::sys_days jour = a.premier + std::chrono::days{j};
        const QPointF point(x(a, static_cast<double>(j)), y(delta));
        // The white rim sets the black disc off from the curve beneath it.
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::black);
        p.drawEllipse(point, 5, 5);
        const std::chrono::year_month_day d{jour};
        const QString texte =
            QStringLiteral("solstice de ") +
            francais.standaloneMonthName(static_cast<int>(static_cast<unsigned>(d.month())),
                                         QLocale::LongFormat) +
            u'\n' + datefrancaise(jour) + QStringLiteral(" : ") + textedeclinaison(delta);
        // Inside the plot area: below the highest point, where the curve leaves room; well above
        // the lowest, over the flat bottom of the curve, with a line down to it.
        const double gauchetexte = std::clamp(point.x() - 110, gauche + 4, gauche + largeur - 224);
        // The box is 220 wide and clamped to stay inside the area. In a 365-day year 21 December
        // lies at x = 1206.9; centring would start the box at 1096.9, so it starts at 1016 and
        // ends at 1236. The lower text starts at y(-9) = 457.2.
        const QRectF place(gauchetexte, j == nord ? point.y() + 14 : y(-9), 220, 40);
        // The lower text stands away from its point, hence a line that stops 8 pixels above it,
        // clear of the disc of radius 5.
        if (j == sud) {
            p.setPen(QPen(QColor(110, 110, 110), 1));
            p.drawLine(QPointF(point.x(), place.bottom() + 4), QPointF(point.x(), point.y() - 8));
        }
        const Qt::Alignment alignement =
            Qt::AlignHCenter | (j == nord ? Qt::AlignTop : Qt::AlignBottom);
        p.setPen(Qt::black);
        p.drawText(place, static_cast<int>(alignement.toInt()), texte);
    }
}

void dessine(QPainter& p, const Annee& a) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A new QImage holds undefined pixels, so the ground must be painted before anything else.
    p.fillRect(QRect(0, 0, largeurdessin, hauteurdessin), Qt::white);
    cadre(p, a);
    titres(p, a);
    courbe(p, a);
    fautes(p, a);
    solstices(p, a);
}

} // namespace

QImage imageannee(int annee) {
    QImage image(largeurdessin, hauteurdessin, QImage::Format_RGB32);
    QPainter p(&image);
    dessine(p, calcule(annee));
    // The painter has to release the image before it is handed back.
    p.end();
    return image;
}

QByteArray pngannee(int annee) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    imageannee(annee).save(&tampon, "PNG");
    return octets;
}

QByteArray svgannee(int annee) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    // The device, size and titles must be set before the painter starts on the generator. Size and
    // view box are equal, so one user unit is one pixel of the PNG.
    svg.setOutputDevice(&tampon);
    svg.setSize(QSize(largeurdessin, hauteurdessin));
    svg.setViewBox(QRect(0, 0, largeurdessin, hauteurdessin));
    svg.setTitle(QStringLiteral("Déclinaison du Soleil en %1").arg(annee));
    svg.setDescription(QStringLiteral("La déclinaison du Soleil chaque jour de %1, en degrés, "
                                      "calculée par Halvoran.")
                           .arg(annee));
    QPainter p(&svg);
    dessine(p, calcule(annee));
    // Ending the painter completes the document in the buffer; before that, octets is not a whole
    // SVG.
    p.end();
    return octets;
}
