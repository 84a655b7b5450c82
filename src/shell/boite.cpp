#include "boite.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

constexpr qsizetype longueurecran = 1000; // characters shown as they are
constexpr qsizetype tete = 600;           // kept from the start of a longer text
constexpr qsizetype queue = 200;          // kept from its end
constexpr qsizetype pas = 16;             // characters between two break opportunities

// A cut never falls between the two halves of a surrogate pair.
qsizetype coupure(const QString& texte, qsizetype i) {
    return i > 0 && i < texte.size() && texte.at(i).isLowSurrogate() ? i - 1 : i;
}

// Shows the shortened text in place of the box's own label, which keeps the whole text but is
// hidden, so that Qt no longer lays it out.
void remplaceetiquette(QMessageBox& box, const QString& ecran) {
    auto* originale = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grille = qobject_cast<QGridLayout*>(box.layout());
    const int index = originale && grille ? grille->indexOf(originale) : -1;
    if (index < 0) {
        return;
    }
    int ligne = 0, colonne = 0, lignes = 0, colonnes = 0;
    grille->getItemPosition(index, &ligne, &colonne, &lignes, &colonnes);
    auto* visible = new QLabel(&box);
    visible->setObjectName(QStringLiteral("ecran"));
    visible->setTextFormat(Qt::PlainText);
    visible->setText(ecran);
    visible->setWordWrap(true);
    // A box of about sixty characters a line, as wide as Qt makes it for a long text.
    visible->setMinimumWidth(visible->fontMetrics().averageCharWidth() * 60);
    visible->setAlignment(originale->alignment());
    visible->setTextInteractionFlags(originale->textInteractionFlags());
    visible->setContentsMargins(originale->contentsMargins());
    visible->setIndent(originale->indent());
    visible->setAccessibleName(originale->accessibleName());
    originale->hide();
    grille->addWidget(visible, ligne, colonne, lignes, colonnes, originale->alignment());
}

std::function<void(const Boite&)>& remplacante() {
    static std::function<void(const Boite&)> montre;
    return montre;
}

QPointer<QWidget>& principale() {
    static QPointer<QWidget> fenetre;
    return fenetre;
}

void montrevraie(const Boite& boite) {
    // Guarded: the window or the control may be destroyed while the box is open. Under Wayland
    // or offscreen no window may be active at all: the main window stands in for it.
    const QPointer<QWidget> proprietaire = principale() && principale()->isVisible()
                                               ? principale().data()
                                               : QApplication::activeWindow();
    const QPointer<QWidget> fenetre =
        QApplication::activeWindow() ? QApplication::activeWindow() : proprietaire.data();
    const QPointer<QWidget> controle = QApplication::focusWidget();

    QMessageBox box(boite.icone, boite.titre, boite.texte, QMessageBox::Ok, proprietaire.data());
    // A fault message quotes what the user typed: never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    const QString ecran = texteecran(boite.texte);
    if (ecran.size() != boite.texte.size()) {
        remplaceetiquette(box, ecran);
    }
    box.exec();

    if (fenetre) {
        fenetre->activateWindow();
    }
    if (controle && controle->window() == fenetre) {
        controle->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace

void montreboite(const Boite& boite) {
    if (const auto& montre = remplacante()) {
        montre(boite);
        return;
    }
    montrevraie(boite);
}

QString texteecran(const QString& texte) {
    if (texte.size() <= longueurecran) {
        return texte;
    }
    const QString court = texte.left(coupure(texte, tete)) + QStringLiteral(" … ") +
                          texte.mid(coupure(texte, texte.size() - queue));
    QString ecran;
    ecran.reserve(court.size() + court.size() / pas + 1);
    qsizetype mot = 0; // characters since the last blank
    for (const QChar c : court) {
        if (c.isSpace()) {
            mot = 0;
        } else if (mot++ >= pas && !c.isLowSurrogate()) {
            ecran += QChar(0x200B);
            mot = 1;
        }
        ecran += c;
    }
    return ecran;
}

void fenetreprincipale(QWidget* fenetre) {
    principale() = fenetre;
}

void remplaceboite(std::function<void(const Boite&)> montre) {
    remplacante() = std::move(montre);
}
