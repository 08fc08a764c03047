/*
 * Sends each log entry to the console, to a file if one is open, and to the registered sinks, all
 * kept in one state behind a mutex. Write prints under the lock but calls the sinks after
 * releasing it. LogCapture is itself a sink, registered for as long as it lives.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

#include "engine/core/object.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool console = true;
    std::ofstream file;
};

// Made on first use, so logging also works from constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

std::string Format(const LogEntry& entry) {
    std::string line = "[";
    line += LevelName(entry.level);
    line += "] ";
    line += entry.message;
    if (!entry.context.empty()) line += " (" + entry.context + ")";
    return line;
}

}  // namespace

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogEntry entry{level, std::string(message), context ? context->Name() : std::string()};
    std::vector<Sink> sinks;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // The line of text is built only if the console or the file needs it; sinks get the entry
        // itself.
        if (state.console || state.file.is_open()) {
            std::string line = Format(entry);
            if (state.console) (level == LogLevel::Info ? std::cout : std::cerr) << line << '\n';
            if (state.file.is_open()) state.file << line << std::endl;  // flushed: a kill must not lose it
        }
        // Copied so that the calls happen outside the lock: a sink that logs, or adds or removes
        // sinks, would otherwise lock the same mutex again and hang.
        for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
    }
    for (auto& sink : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Ids are not reused after removal, and as the map is ordered by id, sinks are called in the
    // order they were added.
    int id = state.nextId++;
    state.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.console = enabled;
}

bool Log::OpenFile(const std::string& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Closed first because opening a stream that is already open fails. If the new path cannot be
    // opened, no log file remains.
    state.file.close();
    state.file.open(path, std::ios::out | std::ios::app);
    if (!state.file.is_open()) {
        // Written directly, as Log::Error would wait for the mutex held here.
        std::cerr << "[error] cannot open log file " << path << '\n';
        return false;
    }
    return true;
}

void Log::CloseFile() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.file.close();
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the capture must stay at one address until its destructor removes
    // the sink.
    sinkId_ = Log::AddSink([this](const LogEntry& entry) { entries_.push_back(entry); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts entries, not occurrences: a message with the text twice adds one. The context is not
// searched.
int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (auto& entry : entries_)
        if (entry.message.find(text) != std::string::npos) ++count;
    return count;
}

}  // namespace engine
