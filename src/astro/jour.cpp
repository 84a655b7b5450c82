#include "soleil.h"

double numerojour(std::chrono::sys_days date, std::chrono::sys_days origine) {
    // Counted backwards before the origin: the day before it is day 2, like the day after.
    const auto jours = std::chrono::abs(date - origine).count();
    return static_cast<double>(jours + 1);
}
