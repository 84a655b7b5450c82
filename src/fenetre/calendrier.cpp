// The date picker's popup calendar: built when first needed, placed under the picker's right
// edge, opened from the keyboard, and its closing handed to oncalendarclose.

#include "decli1.h"

#include "protege.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <algorithm>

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
