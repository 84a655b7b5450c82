#pragma once

// What halvoran-table --aide writes on standard output (UTF-8), and the hint after a usage
// error.

extern const char texteaide[];
extern const char renvoiaide[];
