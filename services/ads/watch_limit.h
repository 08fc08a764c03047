#pragma once
#include <optional>
#include <string>

// The per-keyword limit of the rewarded-ad buttons: a number of videos, then a cool-down. Kept in
// the preference store under keyword + "CanWatch" (1: videos may be watched), keyword +
// "CanWatchTimes" (videos since the last cool-down) and keyword + "LastReTime" (when the
// cool-down ends: UTC seconds since 1970, written with a '.' whatever the locale, so that neither
// a change of year nor the device's number format can break it).
class WatchLimit {
public:
    explicit WatchLimit(std::string keyword) : keyword_(std::move(keyword)) {}

    // The wall clock in UTC seconds (the engine's local clock, so tests can set it).
    static double Now();
    static std::string Format(double seconds);
    static std::optional<double> Parse(const std::string& text);

    bool CanWatch() const;
    // When the cool-down ends; now when nothing (or nothing readable) is stored.
    double EndsAt() const;
    // One completed video: the end instant moves to now + waitSeconds, the count rises, and at
    // `watchTimes` the cool-down starts (the count back to 0). True when it started.
    bool Record(float waitSeconds, int watchTimes);
    // The cool-down is over: videos may be watched again.
    void End();

private:
    std::string keyword_;
};
