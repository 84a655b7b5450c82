#pragma once

// The message box as the program shows it: Qt's box with a single OK button, whose label shows
// texteecran of its text (ecran.h) and which stays whole on the available screen. Its text()
// is the box's text, exact; screen readers are given what the label shows.

#include "boite.h"
#include "ecran.h"

#include <QMessageBox>
#include <QRect>

#include <optional>

class QEvent;
class QLabel;
class QShowEvent;

class Boiteecran : public QMessageBox {
    Q_OBJECT

  public:
    // Owned by `proprietaire`, which may be null.
    Boiteecran(const Boite& boite, QWidget* proprietaire);

    // The box's text as a screen reader is given it: the label's, without its layout marks.
    const QString& lisible() const { return ecran_.lisible; }

  protected:
    // Each time Qt sizes the box for its label (when it is shown, and again on a layout
    // request or a change of font or style), the box is fitted to the screen (ajuste).
    void showEvent(QShowEvent* evenement) override;
    bool event(QEvent* evenement) override;

  private:
    // While the box is taller or wider than the available screen, its text on screen is
    // shortened further; then the box is sized and placed again.
    void ajuste();
    // Shows `ecran` in the label; replaces Qt's label by the program's the first time the text
    // on screen differs from the box's text. `largeur` is the widest the box may be, in
    // device-independent pixels.
    void montre(const Ecran& ecran, int largeur);
    // Where the box may lie with its frame: the available geometry of its owner's screen,
    // less the frame the desktop adds, in device-independent pixels.
    QRect disponible() const;

    std::optional<Passage> citation_;
    Ecran ecran_;
    QLabel* etiquette_ = nullptr; // the program's label, once it has replaced Qt's
    int autour_ = 0; // the width of the box less its label's, device-independent pixels
};
