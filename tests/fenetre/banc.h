#pragma once

// The window under test: a fixed "today", a chosen separator, and the boxes it shows seen
// instead of shown.

#include "boite.h"
#include "decli1.h"
#include "nombre.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

struct Banc {
    std::vector<Boite> boites;
    bool visibleaupremierboite = false; // whether a window was on screen at the first box
    std::unique_ptr<TForm1> fenetre;

    explicit Banc(QDate aujourdhui, QChar separateur = u'.') {
        separateurdecimal = separateur;
        remplaceboite([this](const Boite& b) {
            if (boites.empty()) {
                for (const QWidget* w : QApplication::topLevelWidgets()) {
                    visibleaupremierboite = visibleaupremierboite || w->isVisible();
                }
            }
            boites.push_back(b);
        });
        fenetre = std::make_unique<TForm1>([aujourdhui] { return aujourdhui; });
    }
    ~Banc() {
        fenetre.reset();
        remplaceboite({});
        separateurdecimal = u'.';
    }
    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    // The boxes shown so far, each as "title, icon: text", so that one comparison shows them
    // all, none missing and none extra.
    [[nodiscard]] QStringList vues() const {
        QStringList liste;
        for (const Boite& b : boites) {
            const QString icone = b.icone == QMessageBox::Critical  ? QStringLiteral("Critical")
                                  : b.icone == QMessageBox::Warning ? QStringLiteral("Warning")
                                                                    : QString::number(b.icone);
            liste << b.titre + QStringLiteral(", ") + icone + QStringLiteral(": ") + b.texte;
        }
        return liste;
    }

    // Shows the window and waits until it is active, as the user sees it.
    [[nodiscard]] bool montre() {
        fenetre->show();
        fenetre->activateWindow();
        return QTest::qWaitForWindowActive(fenetre.get());
    }
};

// A fault's box and a warning's, as Banc::vues lists them.
inline QString erreur(const QString& texte) {
    return QStringLiteral("Halvoran, Critical: ") + texte;
}
inline QString avertissement(const QString& texte) {
    return QStringLiteral("Problème, Warning: ") + texte;
}

// The picker's own field, where the user clicks and types.
inline QLineEdit* champdate(const TForm1& f) {
    return f.datepick->findChild<QLineEdit*>();
}

// Where a click leaves the caret after the `n`th character of `champ`'s text.
inline QPoint apres(QLineEdit* champ, int n) {
    const int avant = champ->cursorPosition();
    champ->setCursorPosition(n);
    const QPoint p = champ->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    champ->setCursorPosition(avant);
    return p;
}

// Replaces a field's text by keyboard, as a user would: into the field, select it all, type.
// Only what the key filter lets through arrives.
inline void saisit(QLineEdit* champ, const QString& texte) {
    QTest::mouseClick(champ, Qt::LeftButton);
    QTest::keyClick(champ, Qt::Key_End);
    QTest::keyClick(champ, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, texte);
}

// A frame's four fields in the left-to-right order of its columns, each given its text by
// keyboard: height, latitude, then time and declination (measurement) or declination and
// radius (prediction).
inline std::array<QLineEdit*, 4> remplit(TForm1& f, bool mesure, const QStringList& textes) {
    const std::array<QLineEdit*, 4> colonnes = mesure
                                                   ? std::array{f.Edit1, f.Edit3, f.Edit2, f.Edit4}
                                                   : std::array{f.Edit5, f.Edit6, f.Edit7, f.Edit8};
    for (std::size_t i = 0; i < colonnes.size(); ++i) {
        saisit(colonnes[i], textes[static_cast<qsizetype>(i)]);
    }
    return colonnes;
}

// The button and the result label of a frame, by their names in the layout.
struct Boutonresultat {
    QPushButton* bouton;
    QLabel* resultat;
};
inline Boutonresultat boutonresultat(const TForm1& f, bool mesure) {
    const QString bouton = mesure ? QStringLiteral("commesure") : QStringLiteral("comprev");
    const QString resultat = mesure ? QStringLiteral("etikrayon") : QStringLiteral("etikduree");
    return {f.findChild<QPushButton*>(bouton), f.findChild<QLabel*>(resultat)};
}

// The fields' texts, in order.
inline QStringList textes(const std::array<QLineEdit*, 4>& champs) {
    QStringList liste;
    for (const QLineEdit* c : champs) {
        liste << c->text();
    }
    return liste;
}

// The name of the control that has the focus, the picker for its inner field.
inline QString focus() {
    QWidget* w = QApplication::focusWidget();
    while (w && w->objectName().isEmpty()) {
        w = w->parentWidget();
    }
    while (w && w->parentWidget() && w->parentWidget()->objectName() == u"datepick") {
        w = w->parentWidget();
    }
    return w ? w->objectName() : QString();
}

// Opens `cible`'s context menu by a right click, through the window as the platform delivers
// it (Qt makes the context menu event there), and hands the menu to `lit` while it is open;
// `lit` closes it or triggers an entry. Some menus are run modally (exec), others not (popup):
// a timer finds whichever opens. False when none opened within 2 s.
inline bool lismenu(QWidget* cible, const std::function<void(QMenu&)>& lit) {
    bool lu = false;
    QTimer lecteur;
    lecteur.setInterval(10);
    QObject::connect(&lecteur, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m) {
            return;
        }
        lecteur.stop();
        lu = true;
        lit(*m);
        if (m->isVisible()) {
            m->close();
        }
    });
    lecteur.start();
    QTest::mouseClick(cible->window()->windowHandle(), Qt::RightButton, {},
                      cible->mapTo(cible->window(), cible->rect().center()));
    if (!QTest::qWaitFor([&] { return lu; }, 2000)) {
        lecteur.stop();
    }
    return lu;
}
