#pragma once

// Windows: the desktop's announcements of a change of its settings, which Qt 6.8 passes to no
// one (measured under Wine: WM_SETTINGCHANGE "intl" reaches the windows, and no
// QEvent::LocaleChange follows). QLocale::system() itself needs no refreshing: on Windows it
// asks for the decimal symbol anew at each call.

class QCoreApplication;

// Sends `application` one QEvent::LocaleChange, from its event loop, after Windows broadcasts a
// change of its settings (WM_SETTINGCHANGE, whatever part of them it names) or the desktop
// re-creates its taskbar (the registered message "TaskbarCreated"); the messages that arrive
// before that event has been sent give no other. For the application's whole life. Does nothing
// on other systems, where Qt has no such message.
void suitreglages(QCoreApplication& application);
