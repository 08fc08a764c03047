#pragma once
#include <compare>
#include <optional>

// A local calendar day: the year and the day of the year (1 to 366).
struct CalendarDate {
    int year = 0;
    int dayOfYear = 0;

    auto operator<=>(const CalendarDate&) const = default;
};

// Where the daily bonus reads today's date: the device's local calendar, or a date set from
// outside (tests, developer tools) until it is cleared.
class DailyClock {
public:
    static CalendarDate Today();
    // A fixed date for Today(); none returns to the device's calendar.
    static void SetToday(std::optional<CalendarDate> date);

private:
    static inline std::optional<CalendarDate> fixed_;
};
