#pragma once
#include <string>

// Where analytics events go on this platform: one JSON line per event, appended to
// "analytics.jsonl" in the game's data folder.
class AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Appends the event; without a data folder, or when the file cannot be written, the event is
    // dropped with one log line.
    static void Send(const std::string& eventName);
    // The file events go to; empty without a data folder.
    static std::string FilePath();
};
