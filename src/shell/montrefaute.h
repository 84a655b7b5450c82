#pragma once

#include "fault.h"

#include <QString>

#include <string_view>

// The error box's text for a message (UTF-8): the message, with "." added when it is not empty
// and the code of its last character is above that of "." (0x2E): letters and digits,
// accented letters and every other character beyond ASCII get one; blanks, control
// characters, "!", ")" or "." itself do not.
QString textefaute(std::string_view message);

// Shows the error box for a fault: textefaute of its message, captioned with the application
// title "Halvoran", the stop icon and one OK button, the text the fault quotes (if any) marked
// as the box's citation. Returns when the user has dismissed it.
void montrefaute(const Fault& fault);
