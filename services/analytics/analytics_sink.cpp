/*
 * Builds the path anew for each event and opens the file in append mode, so earlier lines stay and
 * the file is closed again when Send returns.
 */
#include "services/analytics/analytics_sink.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"

std::string AnalyticsSink::FilePath() {
    const std::string& dir = engine::Prefs::DataDir();
    return dir.empty() ? std::string() : dir + "/" + kFileName;
}

void AnalyticsSink::Send(const std::string& eventName) {
    std::string path = FilePath();
    if (path.empty()) {
        engine::Log::Warning("Analytics event dropped (no data folder): " + eventName);
        return;
    }
    std::ofstream out(path, std::ios::app);
    nlohmann::json line = {{"event", eventName}, {"realtime", engine::Time::realtimeSinceStartup}};
    out << line.dump() << '\n';
    // A failed open ends here too, since writing to an unopened stream leaves it failed.
    if (!out) engine::Log::Warning("Analytics event dropped (cannot write " + path + "): " + eventName);
}
