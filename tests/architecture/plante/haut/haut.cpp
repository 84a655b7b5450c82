// Reaches "bas" only through "milieu", which it links: not its own to include.
#include "bas.h"
#include "milieu.h"
