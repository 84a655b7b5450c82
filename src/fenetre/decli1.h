#pragma once

// The program's one window: the Sun's position for a date, and the measurement and the
// prediction of the double sunset, each in its own frame.
//
// Inputs and results live only in the texts of the controls. Every number the window reads or
// writes goes through the number texts of nombre.h with the separator in force at that moment.

#include "champdate.h"
#include "coucher.h"

#include <QChar>
#include <QDate>
#include <QHash>
#include <QWidget>

#include <array>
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

    // The most characters an edit field holds: Qt's default limit.
    static constexpr int longueurchamp = 32767;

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

    // The client size for a desktop frame of `cadre` (outer size less client size, in the
    // window's logical pixels, which Qt scales for the screen): the designed outer size
    // 472 x 394 where the frame allows it, and never a client area below 464 x 367.
    static QSize taillecadree(QSize cadre);

    // The scrolling container and the fixed-size area that holds the controls.
    QScrollArea* defilement = nullptr;
    QWidget* client = nullptr;

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

  private:
    // Building the window from the layout table (disposition.cpp); lie connects a control to
    // its handler.
    void construit();
    void prepare();
    void creedefilement();
    QHash<QString, QWidget*> creecontroles();
    void ordonne(const QHash<QString, QWidget*>& controles);
    void lie(QWidget* controle, void (TForm1::*gestion)(QObject*));

    void ajustecadre();

    // A frame's button: nothing while one of its fields is empty, otherwise calcule.
    void clique(const Calculcadre& cadre);
    void calcule(const Calculcadre& cadre);

    // The parts of eventFilter, one per kind of control; true when the event is consumed.
    bool filtrechamp(QObject* champ, QEvent* e);
    bool filtredate(QObject* objet, QEvent* e);
    void filtrelogo(QEvent* e);
    void filtrecalendrier(QEvent* e);
    bool touche(QObject* champ, QEvent* e);
    bool compose(QObject* champ, QEvent* e);
    // Text pasted or dropped into a field (collage.cpp).
    bool colle(QLineEdit* champ, QEvent* e);
    bool tabulation(const QKeyEvent* k);
    void ouvrecalendrier();
    void preparecalendrier();
    void alignecalendrier();

    std::function<QDate()> aujourdhui_;
    QStyle* stylecadre_ = nullptr;  // how the frames are drawn, shared by the four
    QWidget* calendrier_ = nullptr; // the picker's popup window, once built
    bool active_ = false;           // the window has been active once
    bool cadreajuste_ = false;      // the outer size now counts the desktop's frame
    bool pressionlogo_ = false;     // a left press on Image1 waits for its release
    // Handlers of the controls whose events come through eventFilter.
    QHash<const QObject*, void (TForm1::*)(QObject*)> gestions_;
};

extern TForm1* Form1;

// One of the two frames of the double sunset, as its button computes it: the four fields in
// the order they are read, each converted right after it is read so that a bad text stops
// before the next one; the computation of the four values in that order; the result label,
// written by `motif` then `unite`; and, when the Sun does not set, the warning shown and the
// field cleared.
struct Calculcadre {
    std::array<QLineEdit * TForm1::*, 4> champs;
    Resultat (*calcul)(const std::array<double, 4>& lus);
    QPushButton* TForm1::*bouton;
    QLabel* TForm1::*resultat;
    const char16_t* motif; // ecrirenombre's pattern
    const char16_t* unite; // after the number
    const char16_t* avertissement;
    QLineEdit* TForm1::*efface;
};

// Measurement: Edit4, Edit1, Edit3, Edit2 give the radius in etikrayon ("#.#", " km").
extern const Calculcadre cadremesure;
// Prediction: Edit7, Edit5, Edit6, Edit8 give the time in etikduree ("#.##", " s").
extern const Calculcadre cadreprevision;
