#include "services/ads/watch_limit.h"

#include <charconv>
#include <ctime>

#include "engine/core/local_clock.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"

double WatchLimit::Now() {
    const engine::LocalTime now = engine::LocalClock::Now();
    std::tm local{};
    local.tm_year = now.year - 1900;
    local.tm_mon = now.month - 1;
    local.tm_mday = now.day;
    local.tm_hour = now.hour;
    local.tm_min = now.minute;
    local.tm_sec = now.second;
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local)) + now.millisecond / 1000.0;
}

std::string WatchLimit::Format(double seconds) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 3);
    return std::string(buffer, result.ptr);
}

std::optional<double> WatchLimit::Parse(const std::string& text) {
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

bool WatchLimit::CanWatch() const { return engine::Prefs::GetInt(keyword_ + "CanWatch", 1) == 1; }

double WatchLimit::EndsAt() const {
    const std::string stored = engine::Prefs::GetString(keyword_ + "LastReTime", "");
    if (auto value = Parse(stored)) return *value;
    if (!stored.empty()) engine::Log::Warning("Unreadable cool-down end \"" + stored + "\" under " + keyword_ + "LastReTime; it ends now");
    return Now();
}

bool WatchLimit::Record(float waitSeconds, int watchTimes) {
    engine::Prefs::Transaction scope;
    engine::Prefs::SetString(keyword_ + "LastReTime", Format(Now() + waitSeconds));
    const int times = engine::Prefs::GetInt(keyword_ + "CanWatchTimes", 0) + 1;
    if (times < watchTimes) {
        engine::Prefs::SetInt(keyword_ + "CanWatchTimes", times);
        return false;
    }
    engine::Prefs::SetInt(keyword_ + "CanWatch", 0);
    engine::Prefs::SetInt(keyword_ + "CanWatchTimes", 0);
    return true;
}

void WatchLimit::End() { engine::Prefs::SetInt(keyword_ + "CanWatch", 1); }
