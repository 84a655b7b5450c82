#pragma once

#include <QString>

#include <string_view>

// The error box's text for a fault's message (UTF-8): the message, with "." added when it is not
// empty and the code of its last character is above that of "." (0x2E): letters and digits,
// accented letters and every other character beyond ASCII get one; blanks, control characters,
// "!", ")" or "." itself do not.
QString textefaute(std::string_view message);
