#include "decli1.h"

#include "boite.h"
#include "coucher.h"
#include "image.h"
#include "nombre.h"
#include "ouvrepage.h"
#include "place.h"
#include "protege.h"
#include "reglages.h"
#include "soleil.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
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

// The designed outer position and size, frame included, and the client size when no frame is
// reported.
constexpr QPoint positionexterieure(211, 109);
constexpr QSize tailleexterieure(472, 394);
constexpr QSize tailleclient(464, 367);

} // namespace

QSize TForm1::taillecadree(QSize cadre) {
    // A title bar taller than the designed one must not eat into the controls.
    return (tailleexterieure - cadre).expandedTo(tailleclient);
}

TForm1::TForm1(std::function<QDate()> aujourdhui)
    : aujourdhui_(std::move(aujourdhui)) {
    construit();
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(defilement);
    // The frame is not known yet: placed as if it had the designed outer size.
    const QRect disponible = screen()->availableGeometry();
    move(place(positionexterieure, tailleexterieure, disponible));
    resize(taille(tailleclient, QSize(0, 0), disponible));
    protege([this] { FormCreate(this); });
    // Boxes from now on open over this window.
    fenetreprincipale(this);
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::lie(QWidget* controle, void (TForm1::*gestion)(QObject*)) {
    if (auto* champ = qobject_cast<QLineEdit*>(controle)) {
        champ->installEventFilter(this);
        return;
    }
    if (!gestion) {
        return;
    }
    if (auto* bouton = qobject_cast<QPushButton*>(controle)) {
        ::relie(bouton, &QPushButton::clicked, this,
                [this, bouton, gestion](bool) { (this->*gestion)(bouton); });
    } else if (auto* date = qobject_cast<QDateEdit*>(controle)) {
        // The calendar itself is built by preparecalendrier, when first needed.
        gestions_.insert(date, gestion);
        date->installEventFilter(this);
        for (auto* interne : date->findChildren<QLineEdit*>()) {
            interne->installEventFilter(this);
        }
    } else {
        controle->installEventFilter(this);
        gestions_.insert(controle, gestion);
    }
}

// Building the calendar costs a noticeable share of the start-up; Qt builds it on the first
// press on the arrow, and this runs just before, on any press on the picker.
void TForm1::preparecalendrier() {
    if (calendrier_) {
        return;
    }
    QCalendarWidget* mois = datepick->calendarWidget();
    // The popup hides for every way of closing, the chosen day already taken.
    calendrier_ = mois->window();
    // Qt lets the popup inherit the picker's green and 16-px font; it should look like the
    // desktop's own calendars, and follow the desktop's palette when it changes.
    calendrier_->setAttribute(Qt::WA_WindowPropagation, false);
    calendrier_->installEventFilter(this);
}

bool TForm1::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::Show:
        // The desktop's frame is known only once the window is on screen.
        QTimer::singleShot(0, this, [this] { ajustecadre(); });
        break;
    case QEvent::WindowActivate:
        ajustecadre();
        if (!active_) {
            active_ = true;
            Calcul->setFocus(Qt::ActiveWindowFocusReason);
        }
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void TForm1::ajustecadre() {
    if (cadreajuste_ || isMaximized() || isMinimized() || isFullScreen()) {
        return;
    }
    const QSize cadre = frameGeometry().size() - geometry().size();
    if (cadre.width() > 0 || cadre.height() > 0) {
        cadreajuste_ = true;
        const QRect disponible = screen()->availableGeometry();
        const QSize interieur = taille(taillecadree(cadre), cadre, disponible);
        resize(interieur);
        // With its real frame the window may still overhang a small screen.
        const QSize exterieure = interieur + cadre;
        if (!disponible.contains(QRect(pos(), exterieure))) {
            move(place(positionexterieure, exterieure, disponible));
        }
    }
}

bool TForm1::eventFilter(QObject* objet, QEvent* e) {
    // The popup is also the picker's child: its keys and presses go on to filtredate.
    if (objet == calendrier_) {
        filtrecalendrier(e);
    }
    if (objet == Image1) {
        filtrelogo(e);
        return false;
    }
    if (objet == datepick || objet->parent() == datepick) {
        return filtredate(objet, e);
    }
    if (qobject_cast<QLineEdit*>(objet)) {
        return filtrechamp(objet, e);
    }
    return false;
}

// The eight fields: the key filter, for key presses and for composed text alike; then what
// is pasted or dropped.
bool TForm1::filtrechamp(QObject* champ, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
        return touche(champ, e) || colle(static_cast<QLineEdit*>(champ), e);
    case QEvent::InputMethod:
        return compose(champ, e);
    default:
        return colle(static_cast<QLineEdit*>(champ), e);
    }
}

// The picker and its own field: F4 and Alt+Down open the calendar, Tab leaves the picker, a
// press builds the calendar, a click selects the part of the date under the caret.
bool TForm1::filtredate(QObject* objet, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool f4 = k->key() == Qt::Key_F4 && k->modifiers() == Qt::NoModifier;
        const bool altbas = k->key() == Qt::Key_Down && k->modifiers() == Qt::AltModifier;
        if (f4 || altbas) {
            ouvrecalendrier();
            return true;
        }
        return tabulation(k);
    }
    case QEvent::MouseButtonPress:
        preparecalendrier();
        return false;
    case QEvent::MouseButtonRelease:
        if (qobject_cast<QLineEdit*>(objet) &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // A click leaves the caret inside the day, month or year, where Qt takes no digit
            // that would lengthen it: select that part, so that typing replaces it. A drag or
            // a double click keeps the selection it made.
            QTimer::singleShot(0, datepick, [this, champ = static_cast<QLineEdit*>(objet)] {
                if (!champ->hasSelectedText()) {
                    datepick->setSelectedSection(datepick->currentSection());
                }
            });
        }
        return false;
    default:
        return false;
    }
}

// Qt moves between the date's sections on Tab; the window's Tab order goes on instead.
bool TForm1::tabulation(const QKeyEvent* k) {
    const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
    if (!tab || k->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
        return false;
    }
    focusNextPrevChild(k->key() == Qt::Key_Tab);
    // As the scroll area does for the other Tab steps.
    if (QWidget* suivant = QApplication::focusWidget()) {
        defilement->ensureWidgetVisible(suivant);
    }
    return true;
}

// The logo: a left press, then its release inside the picture, is a click.
void TForm1::filtrelogo(QEvent* e) {
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease) {
        return;
    }
    const auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() != Qt::LeftButton) {
        return;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        pressionlogo_ = true;
        return;
    }
    const bool dedans = Image1->rect().contains(m->position().toPoint());
    if (std::exchange(pressionlogo_, false) && dedans) {
        const auto gestion = gestions_.value(Image1);
        protege([this, gestion] { (this->*gestion)(Image1); });
    }
}

// The picker's popup: placed when it shows, and its closing reported once it has hidden.
void TForm1::filtrecalendrier(QEvent* e) {
    if (e->type() == QEvent::Show) {
        alignecalendrier();
    } else if (e->type() == QEvent::Hide) {
        // After the popup's own hide handling.
        const auto gestion = gestions_.value(datepick);
        QTimer::singleShot(0, this,
                           [this, gestion] { protege([&] { (this->*gestion)(datepick); }); });
    }
}

// The character a key press hands the key filter: Ctrl with a letter is that letter's control
// character (Ctrl+V is 0x16), the keypad's decimal key the separator, any other key the first
// character it types; Tab, Delete and keys that type nothing go to the field untouched. Made
// from the key rather than the event's text, so that a real X11 server (Delete 0x7f, Ctrl+V
// 0x16) and Qt Test (Delete empty, Ctrl+V "v") give the same.
bool TForm1::touche(QObject* champ, QEvent* e) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const int code = k->key();
    if (code == Qt::Key_Tab || code == Qt::Key_Backtab || code == Qt::Key_Delete) {
        return false;
    }
    const Qt::KeyboardModifiers mods = k->modifiers();
    // The keypad's decimal key means the decimal separator, whatever its layout gives ("." on
    // a French keypad, "," on a German one); the main keyboard's keys keep their character.
    const bool pave = (mods & Qt::KeypadModifier) &&
                      !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                      (code == Qt::Key_Period || code == Qt::Key_Comma);
    QChar Key;
    if ((mods & Qt::ControlModifier) && code >= Qt::Key_A && code <= Qt::Key_Z) {
        Key = QChar(static_cast<char16_t>(code - 64));
    } else if (pave) {
        Key = separateurdecimal;
    } else if (!k->text().isEmpty()) {
        Key = k->text().front();
    } else {
        return false;
    }
    protege([&] { onkeypress1(champ, Key); });
    if (Key.isNull()) {
        return true;
    }
    if (pave && k->text() != QString(Key)) {
        // The field inserts the event's text: hand it one that carries the separator. It comes
        // back through this filter and then passes unchanged.
        QKeyEvent separateur(QEvent::KeyPress, code, mods, QString(Key), k->isAutoRepeat(),
                             static_cast<quint16>(k->count()));
        QCoreApplication::sendEvent(champ, &separateur);
        return true;
    }
    return false;
}

// Dead keys, compose sequences and input methods hand the field a commit string instead of key
// presses (dead_circumflex then e commits "ê"): each of its characters passes the same filter.
// The input method stays on, so what it composes is what the keys produce; the raw keys of a
// sequence never reach the field as digits.
bool TForm1::compose(QObject* champ, QEvent* e) {
    const auto* m = static_cast<QInputMethodEvent*>(e);
    const QString commis = m->commitString();
    QString garde;
    for (QChar Key : commis) {
        protege([&] { onkeypress1(champ, Key); });
        if (!Key.isNull()) {
            garde += Key;
        }
    }
    if (garde == commis) {
        return false;
    }
    // The pre-edit text is the input method's display, not typed text: it goes on as sent. A
    // commit dropped whole replaces nothing around the cursor either.
    QInputMethodEvent filtre(m->preeditString(), m->attributes());
    if (garde.isEmpty()) {
        filtre.setCommitString(QString());
    } else {
        filtre.setCommitString(garde, m->replacementStart(), m->replacementLength());
    }
    QCoreApplication::sendEvent(champ, &filtre);
    return true;
}

// Qt puts the popup under the picker's left edge, kept on the screen; its right edge goes
// under the picker's right edge instead, on the same screen.
void TForm1::alignecalendrier() {
    const QRect place = calendrier_->geometry();
    const QPoint droite = datepick->mapToGlobal(datepick->rect().topRight());
    int x = droite.x() - place.width() + 1;
    if (const QScreen* ecran = datepick->screen()) {
        const QRect bureau = ecran->availableGeometry();
        x = std::max(std::min(x, bureau.right() - place.width() + 1), bureau.left());
    }
    calendrier_->move(x, place.y());
}

// Qt opens the popup only on a mouse press on the arrow: press it, as the user would.
void TForm1::ouvrecalendrier() {
    if (calendrier_ && calendrier_->isVisible()) {
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(datepick);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect fleche = datepick->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxArrow, datepick);
    const QPointF point = fleche.center();
    QMouseEvent pression(QEvent::MouseButtonPress, point, datepick->mapToGlobal(point),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(datepick, &pression);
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

const Calculcadre cadremesure = {
    .champs = {&TForm1::Edit4, &TForm1::Edit1, &TForm1::Edit3, &TForm1::Edit2},
    .calcul =
        [](const std::array<double, 4>& lus) {
            const auto [delta, h, phi, t] = lus;
            return calculrayon(h, phi, t, delta);
        },
    .bouton = &TForm1::commesure,
    .resultat = &TForm1::etikrayon,
    .motif = u"#.#",
    .unite = u" km",
    .avertissement = u"Le Soleil n'est pas visible...",
    .efface = &TForm1::Edit3,
};

const Calculcadre cadreprevision = {
    .champs = {&TForm1::Edit7, &TForm1::Edit5, &TForm1::Edit6, &TForm1::Edit8},
    .calcul =
        [](const std::array<double, 4>& lus) {
            const auto [delta, h, phi, R] = lus;
            return calculduree(h, phi, delta, R);
        },
    .bouton = &TForm1::comprev,
    .resultat = &TForm1::etikduree,
    .motif = u"#.##",
    .unite = u" s",
    .avertissement = u"Le Soleil ne se recouche pas...",
    .efface = &TForm1::Edit6,
};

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
