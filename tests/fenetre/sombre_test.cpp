// The window on a dark desktop: every coloured text keeps a readable contrast with its ground
// (WCAG 2 contrast ratio): at least 3:1 for the frames' captions, 4.5:1 for values, results,
// titles and buttons, and for the layout's own fixed pairs (blue on sky blue, green on money
// green, black on money green) at least what they have on a light desktop.

#include "banc.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// WCAG 2 relative luminance of an sRGB colour.
double luminance(const QColor& c) {
    const auto canal = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

double contraste(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The dark palette that Qt takes from GTK's Adwaita:dark, as measured on this desktop.
QPalette sombre() {
    QPalette p;
    const std::pair<QPalette::ColorRole, const char*> roles[] = {
        {QPalette::WindowText, "#f0f0f0"},    {QPalette::Button, "#323232"},
        {QPalette::Light, "#4b4b4b"},         {QPalette::Midlight, "#2a2a2a"},
        {QPalette::Dark, "#212121"},          {QPalette::Mid, "#262626"},
        {QPalette::Text, "#f0f0f0"},          {QPalette::BrightText, "#4b4b4b"},
        {QPalette::ButtonText, "#f0f0f0"},    {QPalette::Base, "#242424"},
        {QPalette::Window, "#323232"},        {QPalette::Shadow, "#191919"},
        {QPalette::Highlight, "#308cc6"},     {QPalette::HighlightedText, "#f0f0f0"},
        {QPalette::AlternateBase, "#2b2b2b"}, {QPalette::ToolTipBase, "#ffffdc"},
        {QPalette::ToolTipText, "#000000"},   {QPalette::PlaceholderText, "#f0f0f0"},
    };
    for (const auto& [role, nom] : roles) {
        p.setColor(role, QColor(QLatin1String(nom)));
    }
    return p;
}

// A control's text against its ground, in the roles Qt paints them with: a field's and the
// picker's text on their Base (their widget roles are the window's ink on its ground, which
// shows only around the field), every other control's in its own roles.
double contraste(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) {
        return contraste(w->palette().color(QPalette::Text), w->palette().color(QPalette::Base));
    }
    return contraste(w->palette().color(w->foregroundRole()),
                     w->palette().color(w->backgroundRole()));
}

// The calendar's worst contrast: its weekday header, week numbers and the days of the month
// shown, as its model colours them (the greyed days of the months around are left out).
double pirecalendrier(TForm1& f) {
    f.datepick->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f.datepick, Qt::Key_F4);
    QWidget* popup = f.datepick->calendarWidget()->window();
    if (!QTest::qWaitForWindowExposed(popup)) {
        return 0;
    }
    const auto* vue =
        f.datepick->calendarWidget()->findChild<QTableView*>("qt_calendar_calendarview");
    const QColor grise = vue->palette().color(QPalette::Disabled, QPalette::Text);
    double pire = 100;
    for (int r = 0; r < vue->model()->rowCount(); ++r) {
        for (int c = 0; c < vue->model()->columnCount(); ++c) {
            const QModelIndex i = vue->model()->index(r, c);
            const auto encre = i.data(Qt::ForegroundRole).value<QColor>();
            const auto fond = i.data(Qt::BackgroundRole).value<QColor>();
            if (encre.isValid() && fond.isValid() && encre != grise &&
                !i.data().toString().isEmpty()) {
                pire = std::min(pire, contraste(encre, fond));
            }
        }
    }
    QTest::keyClick(popup, Qt::Key_Escape);
    return pire;
}

} // namespace

class Sombre : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase() { QApplication::setPalette(clair_); }
    void controles_data();
    void controles();
    void calendrier();

  private:
    QPalette clair_;
    std::map<QString, double> surclair_; // each control's contrast on the light desktop
};

void Sombre::initTestCase() {
    clair_ = QApplication::palette();
    QVERIFY(clair_.color(QPalette::Window).lightness() > 128);
    Banc banc(QDate(2003, 4, 29));
    for (const QWidget* w : banc.fenetre->client->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty()) {
            surclair_[w->objectName()] = contraste(w);
        }
    }
}

void Sombre::controles_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<double>("minimum"); // 0: at least its contrast on the light desktop

    for (const char* legende : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4"}) {
        QTest::newRow(legende) << QString::fromLatin1(legende) << 3.0;
    }
    for (const char* valeur :
         {"Label1", "Label2", "Edit1",   "Edit2",   "Edit3",  "Edit4",     "Edit5",
          "Edit6",  "Edit7",  "Edit8",   "Label3",  "Label4", "Label5",    "Label6",
          "Label7", "Label9", "Label10", "Label11", "Calcul", "commesure", "comprev"}) {
        QTest::newRow(valeur) << QString::fromLatin1(valeur) << 4.5;
    }
    for (const char* fixe : {"etikrayon", "etikduree", "datepick"}) {
        QTest::newRow(fixe) << QString::fromLatin1(fixe) << 0.0;
    }
}

void Sombre::controles() {
    QFETCH(QString, nom);
    QFETCH(double, minimum);
    QApplication::setPalette(sombre());
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    const auto* w = banc.fenetre->client->findChild<QWidget*>(nom);
    QVERIFY(w);
    const double attendu = minimum > 0 ? minimum : surclair_.at(nom);
    const double vu = contraste(w);
    QVERIFY2(vu >= attendu - 1e-9, qPrintable(QStringLiteral("%1: %2 against %3 wanted")
                                                  .arg(nom)
                                                  .arg(vu, 0, 'f', 2)
                                                  .arg(attendu, 0, 'f', 2)));
    QApplication::setPalette(clair_);
}

// The calendar follows the desktop's own look: on the dark desktop its weekday header and its
// days keep at least 3:1, as on the light one.
void Sombre::calendrier() {
    QApplication::setPalette(sombre());
    Banc banc(QDate(2003, 4, 29));
    QVERIFY(banc.montre());
    const double vu = pirecalendrier(*banc.fenetre);
    QVERIFY2(vu >= 3.0, qPrintable(QString::number(vu, 'f', 2)));
    QApplication::setPalette(clair_);
}

QTEST_MAIN(Sombre)
#include "sombre_test.moc"
