// The window's construction and its handlers: the Sun's position for the picker's date, and the
// two frames of the double sunset.

#include "decli1.h"

#include "avertissements.h"
#include "boite.h"
#include "calculs.h"
#include "constantes.h"
#include "image.h"
#include "nombre.h"
#include "ouvrepage.h"
#include "protege.h"
#include "resultats.h"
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
    // A date being typed is read first; refused, the date before it stays.
    datepick->termine();
    datelue = jour(datepick->date());
    const double N = numerojour(datelue, dateorigine);
    const Declinaison d = calculdeclinaison(N);
    // The declination is shown before the right ascension, which can fault.
    ecrit(Label1, textedeclinaison(d.delta));
    Edit4->setText(champdeclinaison(d.delta));
    Edit7->setText(champdeclinaison(d.delta));
    const Ascension a = calculascension(d.L, d.delta);
    ecrit(Label2, texteascension(a));
}

// One of the two frames of the double sunset, as its button computes it (calculs.h): its four
// fields, those of the inputs of entrees (calculs.h) in that order, which lis reads in the
// button's order; the result label; and the field cleared when the Sun does not set.
struct Calculcadre {
    Calcul calcul;
    std::array<QLineEdit * TForm1::*, 4> champs;
    QLabel* TForm1::* resultat;
    QLineEdit* TForm1::* efface;
};

namespace {

// Measurement: Edit1, Edit3, Edit2, Edit4 give the radius in etikrayon.
const Calculcadre cadremesure = {
    .calcul = Calcul::mesure,
    .champs = {&TForm1::Edit1, &TForm1::Edit3, &TForm1::Edit2, &TForm1::Edit4},
    .resultat = &TForm1::etikrayon,
    .efface = &TForm1::Edit3,
};

// Prediction: Edit5, Edit6, Edit7, Edit8 give the time in etikduree.
const Calculcadre cadreprevision = {
    .calcul = Calcul::prevision,
    .champs = {&TForm1::Edit5, &TForm1::Edit6, &TForm1::Edit7, &TForm1::Edit8},
    .resultat = &TForm1::etikduree,
    .efface = &TForm1::Edit6,
};

} // namespace

void TForm1::calcule(const Calculcadre& cadre) {
    Textes textes;
    for (std::size_t i = 0; i < textes.size(); ++i) {
        textes[i] = (this->*cadre.champs[i])->text();
    }
    if (const Resultat r = effectue(cadre.calcul, lis(cadre.calcul, textes))) {
        ecrit(this->*cadre.resultat, texteresultat(cadre.calcul, *r));
    } else {
        montreboite({avertissement(cadre.calcul), QString::fromUtf16(titreavertissement),
                     QMessageBox::Warning});
        (this->*cadre.efface)->clear();
    }
}

void TForm1::clique(const Calculcadre& cadre) {
    for (QLineEdit* TForm1::* champ : cadre.champs) {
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
