// The floor of the start-up measurement: a bare Qt window with the same 29 widgets, of the
// same kinds, as Halvoran's window, and nothing else. It closes its window at the first frame
// painted and writes the time from its QApplication to that frame, as halvoran-premiere does.

#include "premiereimage.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstddef>

int main(int argc, char** argv) {
    QElapsedTimer chrono;
    chrono.start();
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.resize(456, 355);

    // 13 labels (the logo is one), 3 buttons, 1 date picker, 4 frames, 8 edit fields.
    new QLabel(&fenetre);
    std::array<QGroupBox*, 4> cadres{};
    for (int i = 0; i < 4; ++i) {
        cadres[static_cast<std::size_t>(i)] = new QGroupBox(QStringLiteral("Cadre"), &fenetre);
        cadres[static_cast<std::size_t>(i)]->setGeometry(8, 8 + 90 * i, 440, 80);
    }
    new QPushButton(QStringLiteral("Calcul"), &fenetre);
    // With its drop-down calendar, as Halvoran's picker has.
    auto* date = new QDateEdit(&fenetre);
    date->setCalendarPopup(true);
    for (int i = 0; i < 12; ++i) {
        auto* etiquette = new QLabel(QStringLiteral("Étiquette"), cadres[std::size_t(i % 4)]);
        etiquette->move(10 + 100 * (i / 4), 20);
    }
    for (int i = 0; i < 8; ++i) {
        auto* champ = new QLineEdit(cadres[std::size_t(2 + i / 4)]);
        champ->setGeometry(10 + 100 * (i % 4), 45, 65, 21);
    }
    new QPushButton(QStringLiteral("calcul rayon"), cadres[2]);
    new QPushButton(QStringLiteral("Calcul durée"), cadres[3]);

    Premiereimage premiere(chrono);
    premiere.surveille(&fenetre);
    fenetre.show();
    return QApplication::exec();
}
