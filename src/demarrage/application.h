#pragma once

// The application object: the toolkit and its font, plus the program's answer to two things no
// handler sees: a change of the desktop's settings, and an exception that escapes everything
// else.

#include <QApplication>

class TApplication : public QApplication {
    Q_OBJECT

  public:
    // Qt keeps references to argc and argv for the application's whole life. The application's
    // font is the desktop's, as policebureau gives it.
    TApplication(int& argc, char** argv);

    // The program's names: the application name "Halvoran" (the title), its version and the
    // id of its desktop entry, which lets the desktop match the window with its menu entry and
    // icon. No display name is set: Qt would append it to every window title on X11 and
    // Wayland ("Problème — Halvoran"), and the name stands for it where Qt asks for one.
    static void nomme();

    // The last resort: an exception that escapes a receiver despite protege goes to the error
    // box (protegeexception), and the event counts as not handled.
    bool notify(QObject* receiver, QEvent* e) override;

  protected:
    // QEvent::LocaleChange: the desktop's regional settings changed, so the decimal separator
    // is read again (lireseparateur) before the event goes on to the windows. On Windows the
    // application sends it itself when the desktop announces a change (suitreglages).
    bool event(QEvent* e) override;
};
