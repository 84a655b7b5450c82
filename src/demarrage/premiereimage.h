#pragma once

// Measurement and test builds only: closes a window, by the ordinary close path, once its
// first frame has been painted, and writes on standard output the milliseconds from the clock's
// start to that moment ("premiereimage 12.345 ms"). Start the clock just before constructing
// the QApplication, so that both programs of the start-up measurement count the same span.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

class Premiereimage : public QObject {
  public:
    explicit Premiereimage(const QElapsedTimer& chrono)
        : chrono_(chrono) {}

    // Watches every widget of the application for the first paint inside `fenetre`.
    void surveille(QWidget* fenetre) {
        fenetre_ = fenetre;
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        // Any paint inside the window: a child may cover the window's own surface.
        if (e->type() == QEvent::Paint && !vu_ && objet->isWidgetType() &&
            static_cast<QWidget*>(objet)->window() == fenetre_) {
            vu_ = true;
            // Queued: runs once the whole frame has been painted and flushed.
            QTimer::singleShot(0, fenetre_, [this] {
                // QByteArray::number ignores the locale that QApplication has set.
                const double ms = static_cast<double>(chrono_.nsecsElapsed()) / 1e6;
                std::fputs(
                    ("premiereimage " + QByteArray::number(ms, 'f', 3) + " ms\n").constData(),
                    stdout);
                std::fflush(stdout);
                fenetre_->close();
            });
        }
        return QObject::eventFilter(objet, e);
    }

  private:
    const QElapsedTimer& chrono_;
    QWidget* fenetre_ = nullptr;
    bool vu_ = false;
};
