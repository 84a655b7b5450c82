#pragma once

// Qt's own texts in French, whatever the desktop's language: the fields' context menu, the date
// picker's and the scroll bars' menus, the boxes' buttons. The program is French throughout.

class QCoreApplication;

// Installs Qt's French catalogue (qtbase_fr.qm, from Qt's translations folder) into
// `application` for its whole life. Gives false when the catalogue cannot be loaded; Qt's texts
// then stay English and nothing else changes. Call it before the window is built, so that no
// control has to be translated again. Costs about 0.05 ms.
bool chargetraduction(QCoreApplication& application);
