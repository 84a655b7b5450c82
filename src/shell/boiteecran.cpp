#include "boiteecran.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr int colonnes = 60; // the label's width at most, in average characters

// A box as screen readers get it: Qt's own view of a message box (an alert named by its
// caption, its text as the value), but the text is the visible one of the program's boxes.
class Accessibleboite : public QAccessibleWidget {
  public:
    explicit Accessibleboite(QWidget* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text genre) const override {
        const auto* box = static_cast<const QMessageBox*>(widget());
        const auto* notre = qobject_cast<const Boiteecran*>(box);
        const QString lu = notre ? notre->lisible() : box->text();
        switch (genre) {
        case QAccessible::Name: {
            const QString nom = QAccessibleWidget::text(genre);
            return nom.isEmpty() ? lu : nom;
        }
        case QAccessible::Description:
            return box->accessibleDescription();
        case QAccessible::Value:
            return lu;
        case QAccessible::Help:
            return box->informativeText();
        default:
            return {};
        }
    }
};

// Consulted before Qt's own factory, for every message box: its interface reads the box's text
// when it is asked, so that an interface made while the box is being built reads right.
QAccessibleInterface* fabrique(const QString&, QObject* objet) {
    auto* box = qobject_cast<QMessageBox*>(objet);
    return box ? new Accessibleboite(box) : nullptr;
}

// Before Qt's constructor of the box can ask for its interface.
QMessageBox::Icon avecfabrique(QMessageBox::Icon icone) {
    QAccessible::installFactory(fabrique);
    return icone;
}

// The frame the desktop puts around a window: measured on a window of the program's that is
// on screen (none where nothing draws frames, as offscreen), otherwise what Qt assumes when it
// places a dialog (a 40-px title bar, 10-px borders).
QMargins cadre(const QWindow* sauf) {
    for (const QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w != sauf && w->isVisible() && w->type() != Qt::Popup && w->type() != Qt::ToolTip) {
            return w->frameMargins();
        }
    }
    return {10, 40, 10, 10};
}

} // namespace

Boiteecran::Boiteecran(const Boite& boite, QWidget* proprietaire)
    : QMessageBox(avecfabrique(boite.icone), boite.titre, boite.texte, QMessageBox::Ok,
                  proprietaire)
    , citation_(boite.citation) {
    // A fault message quotes what the user typed: never let it be read as markup.
    setTextFormat(Qt::PlainText);
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    montre(texteecran(boite.texte, citation_), disponible().width());
}

void Boiteecran::montre(const Ecran& ecran, int largeur) {
    auto* originale = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!etiquette_) {
        auto* grille = qobject_cast<QGridLayout*>(layout());
        const int index = originale && grille ? grille->indexOf(originale) : -1;
        if (ecran.texte == text() || index < 0) {
            ecran_ = {text(), text()};
            return;
        }
        // Qt's label keeps the whole text, which text() gives, but is hidden, so that Qt no
        // longer lays it out: a 32,767-character text without a break takes seconds.
        int ligne = 0, colonne = 0, lignes = 0, colonnesgrille = 0;
        grille->getItemPosition(index, &ligne, &colonne, &lignes, &colonnesgrille);
        etiquette_ = new QLabel(this);
        etiquette_->setObjectName(QStringLiteral("ecran"));
        etiquette_->setTextFormat(Qt::PlainText);
        etiquette_->setWordWrap(true);
        etiquette_->setAlignment(originale->alignment());
        etiquette_->setTextInteractionFlags(originale->textInteractionFlags());
        etiquette_->setContentsMargins(originale->contentsMargins());
        etiquette_->setIndent(originale->indent());
        originale->hide();
        grille->addWidget(etiquette_, ligne, colonne, lignes, colonnesgrille,
                          originale->alignment());
        // Also when the box is being shown already, past the showing of its children.
        etiquette_->show();
        // What the box's other parts and margins take beside it, measured while it is empty
        // and wider than any of them: laying its text out takes longer.
        constexpr int large = 1 << 16;
        etiquette_->setMinimumWidth(large);
        layout()->invalidate();
        autour_ = layout()->totalMinimumSize().width() - large;
    }
    ecran_ = ecran;
    etiquette_->setText(ecran.texte);
    // Read aloud as shown, by either label: a screen reader may walk to the hidden one.
    etiquette_->setAccessibleName(ecran.lisible);
    originale->setAccessibleName(ecran.lisible);

    // As wide as its text on one line, up to about sixty characters, and never so wide that
    // the box would not fit `largeur`.
    const QMargins marges = etiquette_->contentsMargins();
    const int bords = marges.left() + marges.right() + std::max(etiquette_->indent(), 0);
    // Measured on no more than four times as many characters: enough to pass that width.
    const auto mesure = static_cast<int>(std::min<qsizetype>(ecran.texte.size(), 4 * colonnes));
    const int texte = static_cast<int>(
        std::ceil(QFontMetricsF(etiquette_->font()).horizontalAdvance(ecran.texte, mesure)));
    const int voulu =
        bords + std::min(texte + 1, etiquette_->fontMetrics().averageCharWidth() * colonnes);
    etiquette_->setMinimumWidth(std::max(bords + 1, std::min(voulu, largeur - autour_)));
}

QRect Boiteecran::disponible() const {
    const QWidget* proprietaire = parentWidget();
    const QScreen* ecran = proprietaire ? proprietaire->screen() : screen();
    return ecran->availableGeometry().marginsRemoved(cadre(windowHandle()));
}

void Boiteecran::showEvent(QShowEvent* evenement) {
    QMessageBox::showEvent(evenement);
    if (!evenement->spontaneous()) {
        ajuste();
    }
}

bool Boiteecran::event(QEvent* evenement) {
    const bool traite = QMessageBox::event(evenement);
    switch (evenement->type()) {
    case QEvent::LayoutRequest:
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
        if (isVisible()) {
            ajuste();
        }
        break;
    default:
        break;
    }
    return traite;
}

void Boiteecran::ajuste() {
    const QRect place = disponible();
    if (height() <= place.height() && width() <= place.width()) {
        return;
    }
    int large = std::min(width(), place.width());
    // The box's height at that width, as Qt sizes it.
    const auto hauteurpour = [this](int largeur) {
        return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(largeur)
                                             : layout()->totalMinimumSize().height();
    };
    // The text as it is, narrower if need be.
    montre(ecran_, large);
    int haut = hauteurpour(large);
    if (haut > place.height()) {
        // Shortened further: the longest text on screen that fits, by bisection over the
        // limits below its whole length, which all shorten it (the first limit that does not
        // fit, less one); the box as wide as the program's label makes it, within the screen.
        qsizetype tient = 0;
        qsizetype tientpas = std::min(longueurecran + 1, longueurvisible(text()));
        montre(texteecran(text(), citation_, std::max<qsizetype>(tientpas - 1, 0)), place.width());
        if (etiquette_) {
            large = std::clamp(etiquette_->minimumWidth() + autour_, large, place.width());
        }
        const auto hauteur = [&](qsizetype limite) {
            montre(texteecran(text(), citation_, limite), large);
            return hauteurpour(large);
        };
        while (tient < tientpas) {
            const qsizetype milieu = tient + (tientpas - tient) / 2;
            if (hauteur(milieu) <= place.height()) {
                tient = milieu + 1;
            } else {
                tientpas = milieu;
            }
        }
        haut = hauteur(std::max<qsizetype>(tient - 1, 0));
    }
    setFixedSize(large, haut);
    adjustPosition(parentWidget());
    // As Qt does once it has sized the box: the label's changes above asked for a layout,
    // which would size it again as if for a screen of any size.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}
