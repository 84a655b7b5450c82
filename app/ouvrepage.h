#pragma once

#include <QString>

// Asks the desktop to open a web address with its default handler; true when the desktop
// reports success. An address that contains "http://" anywhere (any letter case), or that
// begins with "https://", is opened as it is; any other gets "http://" in front. A text of more
// than 255 characters, prefix included, opens nothing and gives false.
bool ouvrepage(const QString& adresse);
