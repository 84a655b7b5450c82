// The window's construction and its handlers: the Sun's position for the picker's date, and the
// two frames of the double sunset.

#include "decli1.h"

#include "boite.h"
#include "constantes.h"
#include "coucher.h"
#include "image.h"
#include "nombre.h"
#include "ouvrepage.h"
#include "protege.h"
#include "soleil.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>
#include <chrono>
#include <utility>

TForm1* Form1 = nullptr;

namespace {

// Day 1 of the day count; set by FormCreate.
std::chrono::sys_days dateorigine;
// The picker's value as CalculClick last read it.
std::chrono::sys_days datelue;

std::chrono::sys_days jour(QDate d) {
    using namespace std::chrono;
    return sys_days{year{d.year()} / month{static_cast<unsigned>(d.month())} /
                    day{static_cast<unsigned>(d.day())}};
}

// Labels keep their left edge and fit their new text.
void ecrit(QLabel* etiquette, const QString& texte) {
    etiquette->setText(texte);
    etiquette->adjustSize();
}

} // namespace

TForm1::TForm1(std::function<QDate()> aujourdhui)
    : aujourdhui_(std::move(aujourdhui)) {
    construit();
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(defilement);
    placeinitiale();
    protege([this] { FormCreate(this); });
    // Boxes from now on open over this window.
    fenetreprincipale(this);
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::FormCreate(QObject* /*Sender*/) {
    // The logo is drawn into a blank picture of the control's own size: its 46th column is
    // lost.
    {
        const QImage logo = lireimage(imagelogo);
        QPixmap image(Image1->size());
        image.fill(Qt::white);
        QPainter peintre(&image);
        peintre.drawImage(0, 0, logo);
        peintre.end();
        Image1->setPixmap(image);
    }
    dateorigine = premierjour;
    datepick->setDate(aujourdhui_());
    CalculClick(this);
}

void TForm1::CalculClick(QObject* /*Sender*/) {
    datelue = jour(datepick->date());
    const double N = numerojour(datelue, dateorigine);
    const Declinaison d = calculdeclinaison(N);
    // The declination is shown before the right ascension, which can fault.
    ecrit(Label1, ecrirenombre(d.delta, u"##.##") + QStringLiteral(" °"));
    Edit4->setText(ecrirenombre(d.delta, u"##.##"));
    Edit7->setText(ecrirenombre(d.delta, u"##.##"));
    const Ascension a = calculascension(d.L, d.delta);
    ecrit(Label2, ecrireentier(a.heures) + QStringLiteral(" h ") + ecrireentier(a.minutes) +
                      QStringLiteral(" min"));
}

// One of the two frames of the double sunset, as its button computes it: the four fields in
// the order they are read, each converted right after it is read so that a bad text stops
// before the next one; the computation of the four values in that order; the result label,
// written by `motif` then `unite`; and, when the Sun does not set, the warning shown and the
// field cleared.
struct Calculcadre {
    std::array<QLineEdit * TForm1::*, 4> champs;
    Resultat (*calcul)(const std::array<double, 4>& lus);
    QLabel* TForm1::*resultat;
    const char16_t* motif; // ecrirenombre's pattern
    const char16_t* unite; // after the number
    const char16_t* avertissement;
    QLineEdit* TForm1::*efface;
};

namespace {

// Measurement: Edit4, Edit1, Edit3, Edit2 give the radius in etikrayon ("#.#", " km").
const Calculcadre cadremesure = {
    .champs = {&TForm1::Edit4, &TForm1::Edit1, &TForm1::Edit3, &TForm1::Edit2},
    .calcul =
        [](const std::array<double, 4>& lus) {
            const auto [delta, h, phi, t] = lus;
            return calculrayon(h, phi, t, delta);
        },
    .resultat = &TForm1::etikrayon,
    .motif = u"#.#",
    .unite = u" km",
    .avertissement = u"Le Soleil n'est pas visible...",
    .efface = &TForm1::Edit3,
};

// Prediction: Edit7, Edit5, Edit6, Edit8 give the time in etikduree ("#.##", " s").
const Calculcadre cadreprevision = {
    .champs = {&TForm1::Edit7, &TForm1::Edit5, &TForm1::Edit6, &TForm1::Edit8},
    .calcul =
        [](const std::array<double, 4>& lus) {
            const auto [delta, h, phi, R] = lus;
            return calculduree(h, phi, delta, R);
        },
    .resultat = &TForm1::etikduree,
    .motif = u"#.##",
    .unite = u" s",
    .avertissement = u"Le Soleil ne se recouche pas...",
    .efface = &TForm1::Edit6,
};

} // namespace

void TForm1::calcule(const Calculcadre& cadre) {
    std::array<double, 4> lus{};
    for (std::size_t i = 0; i < lus.size(); ++i) {
        lus[i] = lirenombre((this->*cadre.champs[i])->text());
    }
    if (const Resultat r = cadre.calcul(lus)) {
        ecrit(this->*cadre.resultat,
              ecrirenombre(*r, cadre.motif) + QString::fromUtf16(cadre.unite));
    } else {
        montreboite({QString::fromUtf16(cadre.avertissement), QStringLiteral("Problème"),
                     QMessageBox::Warning});
        (this->*cadre.efface)->clear();
    }
}

void TForm1::clique(const Calculcadre& cadre) {
    for (QLineEdit* TForm1::*champ : cadre.champs) {
        if ((this->*champ)->text().isEmpty()) {
            return;
        }
    }
    calcule(cadre);
}

void TForm1::prevision() {
    calcule(cadreprevision);
}

void TForm1::mesure() {
    calcule(cadremesure);
}

void TForm1::comprevClick(QObject* /*Sender*/) {
    clique(cadreprevision);
}

void TForm1::commesureClick(QObject* /*Sender*/) {
    clique(cadremesure);
}

void TForm1::oncalendarclose(QObject* /*Sender*/) {
    CalculClick(datepick);
}

void TForm1::ontolvexclick(QObject* /*Sender*/) {
    ouvrepage(QString::fromUtf16(adressepage));
}

void TForm1::onkeypress1(QObject* /*Sender*/, QChar& Key) {
    filtretouche(Key);
}
