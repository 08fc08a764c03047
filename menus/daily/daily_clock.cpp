/*
 * Gives today's date from the fixed date if one is set, else from the device.
 */
#include "menus/daily/daily_clock.h"

#include <ctime>

CalendarDate DailyClock::Today() {
    if (fixed_) return *fixed_;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_yday from 0, so 124 and 0 become year 2024, day 1.
    return CalendarDate{local.tm_year + 1900, local.tm_yday + 1};
}

void DailyClock::SetToday(std::optional<CalendarDate> date) {
    fixed_ = date;
}
