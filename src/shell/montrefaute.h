#pragma once

#include "fault.h"
// The error box's text, which halvoran-table writes too.
#include "textefaute.h"

// Shows the error box for a fault: textefaute of its message, captioned with the application
// title "Halvoran", the stop icon and one OK button, the text the fault quotes (if any) marked
// as the box's citation. Returns when the user has dismissed it.
void montrefaute(const Fault& fault);
