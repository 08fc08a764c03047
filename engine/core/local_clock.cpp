/*
 * Reads the device's local time, unless a fixed moment is set.
 */
#include "engine/core/local_clock.h"

#include <chrono>
#include <ctime>

namespace engine {

LocalTime LocalClock::Now() {
    if (fixed_) return *fixed_;
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto sinceEpoch = now.time_since_epoch();
    // The part below a whole second: 12345 ms gives 345.
    int millisecond = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
    // tm counts years from 1900 and months from 0, so 100 and 0 become year 2000, month 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            millisecond};
}

}  // namespace engine
