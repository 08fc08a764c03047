#pragma once
#include <optional>

namespace engine {

// A moment of the device's local calendar and clock.
struct LocalTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The device's local time, or a fixed moment that tests and developer tools set.
class LocalClock {
public:
    static LocalTime Now();
    // A fixed moment for Now(); none returns to the device's clock.
    static void SetFixed(std::optional<LocalTime> moment) { fixed_ = moment; }

private:
    static inline std::optional<LocalTime> fixed_;
};

}  // namespace engine
