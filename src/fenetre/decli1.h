#pragma once

// The program's one window: the Sun's position for a date, and the measurement and the
// prediction of the double sunset, each in its own frame.
//
// The numbered control names (Edit1, Label2), the handlers' Sender parameters and the pixel
// layout are those of the window's original design, kept as they are: the tests, the desktop
// checks and the screen reader find the controls by these names and places.
//
// Inputs and results live only in the texts of the controls. Every number the window reads or
// writes goes through the number texts of nombre.h with the separator in force at that moment.

#include "champdate.h"

#include <QChar>
#include <QDate>
#include <QHash>
#include <QWidget>

#include <functional>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStyle;
struct Calculcadre;

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // `aujourdhui` gives today's local date; it is asked once, when the window is created.
    explicit TForm1(std::function<QDate()> aujourdhui = &QDate::currentDate);
    ~TForm1() override;

    // The controls, in their declaration order. The window owns them for its whole life.
    QPushButton* Calcul = nullptr;
    Champdate* datepick = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label1 = nullptr; // declination, degrees, "##.##" then " °"
    QLabel* Label2 = nullptr; // right ascension, "<h> h <min> min"
    QGroupBox* GroupBox3 = nullptr;
    QLineEdit* Edit1 = nullptr; // measurement: eye height, metres
    QLabel* Label3 = nullptr;
    QLineEdit* Edit2 = nullptr; // measurement: time between the two sunsets, seconds
    QLineEdit* Edit3 = nullptr; // measurement: latitude, degrees
    QLineEdit* Edit4 = nullptr; // measurement: Sun's declination, degrees
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* etikrayon = nullptr; // Earth radius, km, "#.#" then " km"
    QGroupBox* GroupBox4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* etikduree = nullptr; // time between the two sunsets, s, "#.##" then " s"
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* Edit5 = nullptr; // prediction: eye height, metres
    QLineEdit* Edit6 = nullptr; // prediction: latitude, degrees
    QLineEdit* Edit7 = nullptr; // prediction: Sun's declination, degrees
    QLineEdit* Edit8 = nullptr; // prediction: Earth radius, km
    QPushButton* comprev = nullptr;
    QPushButton* commesure = nullptr;
    QLabel* Image1 = nullptr; // the logo, 45 x 45

    // The handlers. A Fault escaping one ends it at the faulting step; the caller (protege)
    // shows it in the error box. `Sender` is the object that raised the event; none looks at
    // it.
    void FormCreate(QObject* Sender);
    void CalculClick(QObject* Sender);
    void prevision();
    void mesure();
    void comprevClick(QObject* Sender);
    void commesureClick(QObject* Sender);
    void oncalendarclose(QObject* Sender);
    void ontolvexclick(QObject* Sender);
    // The key filter of the eight fields: sets `Key` to the null character to drop it.
    void onkeypress1(QObject* Sender, QChar& Key);

    // The client size for a desktop border of `bordure` (title bar and edges: outer size less
    // client size, in the window's logical pixels, which Qt scales for the screen): the
    // designed outer size 472 x 394 where the border allows it, and never a client area below
    // 464 x 367; the screen may make it smaller still (bureau.cpp).
    static QSize tailleinterieure(QSize bordure);

    // The scrolling container and the fixed-size area that holds the controls.
    QScrollArea* defilement = nullptr;
    QWidget* client = nullptr;

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

  private:
    // Building the window from the layout table (disposition.cpp); lie (filtres.cpp) connects
    // a control to its handler.
    void construit();
    void prepare();
    void creedefilement();
    QHash<QString, QWidget*> creecontroles();
    void ordonne(const QHash<QString, QWidget*>& controles);
    void lie(QWidget* controle, void (TForm1::*gestion)(QObject*));

    // On the desktop (bureau.cpp): the first place and size, then the size once the border is
    // known.
    void placeinitiale();
    void ajustebordure();

    // A frame's button (decli1.cpp): nothing while one of its fields is empty, otherwise
    // calcule.
    void clique(const Calculcadre& cadre);
    void calcule(const Calculcadre& cadre);

    // What eventFilter does with each kind of control (filtres.cpp); those giving a bool give
    // true when they consume the event. touche and compose pass what is typed through the key
    // filter, colle what is pasted or dropped (collage.cpp), tabulation moves Tab on.
    bool filtrechamp(QObject* champ, QEvent* e);
    bool filtredate(QEvent* e);
    void filtrelogo(QEvent* e);
    bool touche(QObject* champ, QEvent* e);
    bool compose(QObject* champ, QEvent* e);
    bool colle(QLineEdit* champ, QEvent* e);
    bool tabulation(const QKeyEvent* k);
    // A date typed into the picker and refused (refus.cpp): the warning box, once the event
    // that ended the typing is over.
    void refusedate(Lecture raison, const QString& tape);
    // The picker's popup (calendrier.cpp).
    void filtrecalendrier(QEvent* e);
    void ouvrecalendrier();
    void preparecalendrier();
    void alignecalendrier();

    std::function<QDate()> aujourdhui_;
    QStyle* stylecadre_ = nullptr;  // how the frames are drawn, shared by the four
    QWidget* calendrier_ = nullptr; // the picker's popup window, once built
    bool active_ = false;           // the window has been active once
    bool bordureajustee_ = false;   // the outer size now counts the desktop's border
    bool pressionlogo_ = false;     // a left press on Image1 waits for its release
    // Handlers of the controls whose events come through eventFilter.
    QHash<const QObject*, void (TForm1::*)(QObject*)> gestions_;
};

extern TForm1* Form1;
