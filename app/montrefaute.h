#pragma once

#include "fault.h"

// Shows the error box for a fault: its message, with a full stop added when the last
// character's code is above that of ".", captioned with the application title, the stop icon
// and one OK button. Returns when the user has dismissed it.
void montrefaute(const Fault& fault);
