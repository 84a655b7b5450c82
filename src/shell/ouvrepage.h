#pragma once

#include <QString>

// Asks the desktop to open a web address with its default handler; true when the desktop
// reports success.
//   adresse  the address, with or without a scheme
// An address that contains "http://" anywhere (any letter case), or that begins with
// "https://" (any letter case), is opened as it is; any other gets "http://" in front and keeps
// its own letter case. A text of more than 255 UTF-16 units, prefix included, or one that is
// not a valid URL, opens nothing and gives false. Shows nothing of its own.
bool ouvrepage(const QString& adresse);
