// The window's controls, built from one table: what each is, where it sits, what it shows, its
// place in the Tab order and what a screen reader says of it.

#include "decli1.h"

#include "cadre.h"
#include "constantes.h"
#include "police.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

// Colours of the layout. The first four follow the desktop's palette; `parent` leaves the
// parent's colour in force.
enum class Couleur { parent, btnface, window, windowtext, black, green, blue, moneygreen, skyblue };

// The desktop's colours on which the layout puts its fixed blue, green and black. A dark
// desktop (its window text lighter than its windows) would leave those inks on near-black: the
// layout then takes these three from a light palette, the desktop defaults they were chosen on.
QPalette bureau() {
    QPalette p = QApplication::palette();
    if (p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness()) {
        p.setColor(QPalette::Button, QColor(240, 240, 240));
        p.setColor(QPalette::Base, QColor(255, 255, 255));
        p.setColor(QPalette::WindowText, QColor(0, 0, 0));
    }
    return p;
}

QColor couleur(Couleur c) {
    const QPalette bureau = ::bureau();
    switch (c) {
    case Couleur::parent:
        break;
    case Couleur::btnface:
        return bureau.color(QPalette::Button);
    case Couleur::window:
        return bureau.color(QPalette::Base);
    case Couleur::windowtext:
        return bureau.color(QPalette::WindowText);
    case Couleur::black:
        return QColor(0, 0, 0);
    case Couleur::green:
        return QColor(0, 128, 0);
    case Couleur::blue:
        return QColor(0, 0, 255);
    case Couleur::moneygreen:
        return QColor(192, 220, 192);
    case Couleur::skyblue:
        return QColor(166, 202, 240);
    }
    return {};
}

// Creates the control of a member, of the member's own type, and stores it there.
using Creation = QWidget* (*)(TForm1&, QWidget*);
template <auto membre>
QWidget* cree(TForm1& fenetre, QWidget* parent) {
    using Type = std::remove_pointer_t<std::remove_reference_t<decltype(fenetre.*membre)>>;
    auto* controle = new Type(parent);
    fenetre.*membre = controle;
    return controle;
}

using Gestion = void (TForm1::*)(QObject*);

struct Controle {
    Creation creation;
    const char* nom;
    const char* parent; // nullptr: the window's client area
    QRect place;        // pixels from the parent's top-left corner; labels keep only left, top
    const char* texte;  // caption or initial content, UTF-8
    Couleur fond;
    Couleur encre;
    int pixels;      // font height in pixels; 0 keeps the parent's font
    int ordre;       // Tab order among the parent's children; -1 when not a stop
    Gestion gestion; // click, or calendar closed; the edit fields all take onkeypress1
    // What a screen reader says: the name (nullptr: the control's own text) and the
    // description. The fields are named by their column titles; a result keeps its text as its
    // name, so that the value is heard, and says what it is in its description.
    const char* appellation;
    const char* description;
};

constexpr char descriptionlogo[] =
    "Un clic ouvre dans le navigateur la page de l'auteur sur la mesure du rayon de la Terre par "
    "la double disparition du Soleil.";

// In creation order; a parent comes before its children, Image1 before GroupBox3 so that the
// frame is drawn over the picture's bottom row.
const Controle disposition[] = {
    // clang-format off
    {cree<&TForm1::Image1>,    "Image1",    nullptr,     {407, 60, 45, 45},  "", Couleur::parent, Couleur::parent, 0, -1, &TForm1::ontolvexclick, "Page de l'auteur sur la méthode", descriptionlogo},
    {cree<&TForm1::Calcul>,    "Calcul",    nullptr,     {56, 64, 145, 25},  "Calcul Déclinaison", Couleur::parent, Couleur::parent, 0, 0, &TForm1::CalculClick, nullptr, nullptr},
    {cree<&TForm1::datepick>,  "datepick",  nullptr,     {16, 16, 129, 28},  "", Couleur::moneygreen, Couleur::black, 16, 1, &TForm1::oncalendarclose, "Date", nullptr},
    {cree<&TForm1::GroupBox1>, "GroupBox1", nullptr,     {176, 8, 129, 41},  "Déclinaison", Couleur::btnface, Couleur::parent, 0, 2, nullptr, nullptr, nullptr},
    {cree<&TForm1::GroupBox2>, "GroupBox2", nullptr,     {328, 8, 129, 41},  "Ascension droite", Couleur::btnface, Couleur::parent, 0, 3, nullptr, nullptr, nullptr},
    {cree<&TForm1::GroupBox3>, "GroupBox3", nullptr,     {8, 104, 449, 121}, "Mesure (calcul du rayon de la Terre à partir de la durée de redisparition)", Couleur::btnface, Couleur::blue, 11, 4, nullptr, nullptr, nullptr},
    {cree<&TForm1::GroupBox4>, "GroupBox4", nullptr,     {8, 240, 449, 121}, "Prévision (calcul de la durée de redisparition en fonction de la date et de la position)", Couleur::btnface, Couleur::green, 11, 5, nullptr, nullptr, nullptr},
    {cree<&TForm1::Label1>,    "Label1",    "GroupBox1", {40, 17, 41, 16},   "Label1", Couleur::parent, Couleur::green, 13, -1, nullptr, nullptr, "Déclinaison"},
    {cree<&TForm1::Label2>,    "Label2",    "GroupBox2", {40, 17, 41, 16},   "Label2", Couleur::parent, Couleur::green, 13, -1, nullptr, nullptr, "Ascension droite"},
    {cree<&TForm1::Label3>,    "Label3",    "GroupBox3", {24, 24, 55, 13},   "H bâton (m)", Couleur::parent, Couleur::windowtext, 11, -1, nullptr, nullptr, nullptr},
    {cree<&TForm1::Label4>,    "Label4",    "GroupBox3", {221, 24, 102, 13}, "Durée redisparition (s)", Couleur::parent, Couleur::windowtext, 11, -1, nullptr, nullptr, nullptr},
    {cree<&TForm1::Label5>,    "Label5",    "GroupBox3", {138, 24, 51, 13},  "Latitude (°)", Couleur::parent, Couleur::windowtext, 11, -1, nullptr, nullptr, nullptr},
    {cree<&TForm1::Label6>,    "Label6",    "GroupBox3", {344, 24, 96, 13},  "Déclinaison Soleil (°)", Couleur::parent, Couleur::windowtext, 11, -1, nullptr, nullptr, nullptr},
    {cree<&TForm1::etikrayon>, "etikrayon", "GroupBox3", {256, 82, 46, 20},  "Rayon", Couleur::skyblue, Couleur::blue, 16, -1, nullptr, nullptr, "Rayon de la Terre"},
    {cree<&TForm1::Edit1>,     "Edit1",     "GroupBox3", {24, 48, 65, 21},   "1.3", Couleur::window, Couleur::blue, 0, 0, nullptr, "H bâton (m)", nullptr},
    {cree<&TForm1::Edit2>,     "Edit2",     "GroupBox3", {242, 48, 65, 21},  "", Couleur::window, Couleur::blue, 0, 1, nullptr, "Durée redisparition (s)", nullptr},
    {cree<&TForm1::Edit3>,     "Edit3",     "GroupBox3", {133, 48, 65, 21},  "", Couleur::window, Couleur::blue, 0, 2, nullptr, "Latitude (°)", nullptr},
    {cree<&TForm1::Edit4>,     "Edit4",     "GroupBox3", {352, 48, 65, 21},  "", Couleur::window, Couleur::blue, 0, 3, nullptr, "Déclinaison Soleil (°)", nullptr},
    {cree<&TForm1::commesure>, "commesure", "GroupBox3", {120, 80, 89, 25},  "calcul rayon", Couleur::parent, Couleur::parent, 0, 4, &TForm1::commesureClick, nullptr, nullptr},
    {cree<&TForm1::Label7>,    "Label7",    "GroupBox4", {24, 24, 55, 13},   "H bâton (m)", Couleur::parent, Couleur::windowtext, 11, -1, nullptr, nullptr, nullptr},
    {cree<&TForm1::etikduree>, "etikduree", "GroupBox4", {256, 82, 44, 20},  "Durée", Couleur::moneygreen, Couleur::green, 16, -1, nullptr, nullptr, "Durée de redisparition"},
    {cree<&TForm1::Label9>,    "Label9",    "GroupBox4", {136, 24, 51, 13},  "Latitude (°)", Couleur::parent, Couleur::windowtext, 11, -1, nullptr, nullptr, nullptr},
    {cree<&TForm1::Label10>,   "Label10",   "GroupBox4", {232, 24, 96, 13},  "Déclinaison Soleil (°)", Couleur::parent, Couleur::windowtext, 11, -1, nullptr, nullptr, nullptr},
    {cree<&TForm1::Label11>,   "Label11",   "GroupBox4", {344, 24, 82, 13},  "Rayon Terre (km)", Couleur::parent, Couleur::windowtext, 11, -1, nullptr, nullptr, nullptr},
    {cree<&TForm1::Edit5>,     "Edit5",     "GroupBox4", {24, 48, 65, 21},   "1.3", Couleur::window, Couleur::green, 0, 0, nullptr, "H bâton (m)", nullptr},
    {cree<&TForm1::Edit6>,     "Edit6",     "GroupBox4", {133, 48, 65, 21},  "", Couleur::window, Couleur::green, 0, 1, nullptr, "Latitude (°)", nullptr},
    {cree<&TForm1::Edit7>,     "Edit7",     "GroupBox4", {242, 48, 65, 21},  "", Couleur::window, Couleur::green, 0, 2, nullptr, "Déclinaison Soleil (°)", nullptr},
    {cree<&TForm1::Edit8>,     "Edit8",     "GroupBox4", {352, 48, 65, 21},  "6400", Couleur::window, Couleur::green, 0, 3, nullptr, "Rayon Terre (km)", nullptr},
    {cree<&TForm1::comprev>,   "comprev",   "GroupBox4", {120, 80, 89, 25},  "Calcul durée", Couleur::parent, Couleur::parent, 0, 4, &TForm1::comprevClick, nullptr, nullptr},
    // clang-format on
};

// A new edit field lays its text out once in the application's font before it takes its own:
// with the window's font as the application's while the controls are made, that costs no font
// more. The desktop's font comes back at the end, also when a control fails to be made;
// QGuiApplication's setter leaves the desktop's fonts of particular kinds of widget alone.
class Policeprovisoire {
  public:
    explicit Policeprovisoire(const QFont& police)
        : bureau_(QGuiApplication::font()) {
        QGuiApplication::setFont(police);
    }
    ~Policeprovisoire() { QGuiApplication::setFont(bureau_); }
    Policeprovisoire(const Policeprovisoire&) = delete;
    Policeprovisoire& operator=(const Policeprovisoire&) = delete;

  private:
    QFont bureau_;
};

// Opaque labels that size themselves to their text.
void prepareetiquette(QLabel* etiquette) {
    etiquette->setAutoFillBackground(true);
    etiquette->setMargin(0);
    etiquette->adjustSize();
}

// The most characters an edit field holds: Qt's default limit.
constexpr int longueurchamp = 32767;

void prepareschamp(QLineEdit* champ) {
    champ->setFrame(true);
    // Qt's default length limit, 32,767 characters, is far beyond any number a user means, and
    // bounds what a paste can put into the field and into the error box that quotes it.
    champ->setMaxLength(longueurchamp);
}

void preparedate(QDateEdit* date) {
    date->setCalendarPopup(true);
    date->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // A two-digit year would make the picker's wide range ambiguous.
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    date->setDisplayFormat(format);
    date->setCurrentSectionIndex(0);
    date->setDate(QDate(2003, 4, 29));
}

// The parts of one control that its row gives: font, colours, and what it shows.
void peint(QWidget* w, const Controle& c) {
    if (c.pixels != 0) {
        w->setFont(police(c.pixels));
    }
    QPalette p = w->palette();
    if (c.fond != Couleur::parent) {
        // Fields and the picker paint their Base; labels and frames their Window.
        const bool saisie = qobject_cast<QLineEdit*>(w) || qobject_cast<QDateEdit*>(w);
        p.setColor(saisie ? QPalette::Base : QPalette::Window, couleur(c.fond));
    }
    if (c.encre != Couleur::parent) {
        p.setColor(QPalette::WindowText, couleur(c.encre));
        p.setColor(QPalette::Text, couleur(c.encre));
    }
    w->setPalette(p);
}

void nomme(QWidget* w, const Controle& c) {
    if (c.appellation) {
        w->setAccessibleName(QString::fromUtf8(c.appellation));
    }
    if (c.description) {
        w->setAccessibleDescription(QString::fromUtf8(c.description));
    }
}

} // namespace

void TForm1::construit() {
    prepare();
    const Policeprovisoire provisoire(font());
    creedefilement();
    ordonne(creecontroles());
    // The scroll range is the area the controls cover.
    client->setFixedSize(client->childrenRect().right() + 1, client->childrenRect().bottom() + 1);
    defilement->setWidget(client);
}

// The window itself: its name, title, colours and font.
void TForm1::prepare() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(titreapplication));
    QPalette fond = palette();
    fond.setColor(QPalette::Window, couleur(Couleur::btnface));
    fond.setColor(QPalette::WindowText, couleur(Couleur::windowtext));
    setPalette(fond);
    setFont(police(11));
}

// The scrolling container and the fixed-size area that will hold the controls.
void TForm1::creedefilement() {
    defilement = new QScrollArea(this);
    defilement->setObjectName(QStringLiteral("defilement"));
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setFocusPolicy(Qt::NoFocus);
    defilement->setWidgetResizable(false);
    defilement->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    defilement->viewport()->setBackgroundRole(QPalette::Window);
    defilement->viewport()->setAutoFillBackground(true);
    // Inside the window from the start: made without a parent, the controls would first lay
    // out their texts in the desktop's default font, a whole font more to load.
    client = new QWidget(defilement);
    client->setObjectName(QStringLiteral("client"));
}

// Every control of the table, in its order, by its name.
QHash<QString, QWidget*> TForm1::creecontroles() {
    stylecadre_ = new Stylecadre;
    stylecadre_->setParent(this);
    QHash<QString, QWidget*> controles;
    for (const Controle& c : disposition) {
        QWidget* parent = c.parent ? controles.value(QLatin1String(c.parent)) : client;
        QWidget* w = c.creation(*this, parent);
        const QString nom = QLatin1String(c.nom);
        w->setObjectName(nom);
        controles.insert(nom, w);
        w->setGeometry(c.place);
        peint(w, c);
        const QString texte = QString::fromUtf8(c.texte);
        if (auto* bouton = qobject_cast<QPushButton*>(w)) {
            bouton->setText(texte);
            bouton->setAutoDefault(false);
            bouton->setDefault(false);
        } else if (auto* champ = qobject_cast<QLineEdit*>(w)) {
            prepareschamp(champ);
            champ->setText(texte);
        } else if (auto* cadre = qobject_cast<QGroupBox*>(w)) {
            cadre->setTitle(texte);
            cadre->setAutoFillBackground(true);
            cadre->setFocusPolicy(Qt::NoFocus);
            cadre->setStyle(stylecadre_);
        } else if (auto* date = qobject_cast<QDateEdit*>(w)) {
            preparedate(date);
        } else if (auto* etiquette = qobject_cast<QLabel*>(w)) {
            etiquette->setText(texte);
            if (w != Image1) {
                prepareetiquette(etiquette);
            }
        }
        nomme(w, c);
        lie(w, c.gestion);
    }
    Image1->setCursor(Qt::PointingHandCursor);
    etikrayon->setAlignment(Qt::AlignCenter);
    etikduree->setAlignment(Qt::AlignCenter);
    Label11->setAlignment(Qt::AlignCenter);
    return controles;
}

// Tab order: the parents' order first, then the children's within each parent. Frames are
// not stops themselves.
void TForm1::ordonne(const QHash<QString, QWidget*>& controles) {
    QHash<QString, int> ordres;
    for (const Controle& c : disposition) {
        ordres.insert(QLatin1String(c.nom), c.ordre);
    }
    std::vector<std::pair<std::pair<int, int>, QWidget*>> arrets;
    for (const Controle& c : disposition) {
        QWidget* w = controles.value(QLatin1String(c.nom));
        if (c.ordre < 0 || qobject_cast<QGroupBox*>(w)) {
            continue;
        }
        const auto rang = c.parent ? std::pair(ordres.value(QLatin1String(c.parent)), c.ordre)
                                   : std::pair(c.ordre, -1);
        arrets.emplace_back(rang, w);
    }
    std::sort(arrets.begin(), arrets.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < arrets.size(); ++i) {
        setTabOrder(arrets[i - 1].second, arrets[i].second);
    }
}
