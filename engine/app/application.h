#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Backend;
class World;

struct AppOptions {
    bool headless = false;
    double seconds = -1;  // stop after this much real (stepped) time; below 0 runs until quit
    std::string dataDir;  // the preference store's folder; the XDG data folder when empty
    std::string logFile;
    std::string screenshot;  // saved from the last frame
    std::string scene;       // start here instead of build scene 0
    std::string inputScript;
    std::string contentDir;
    std::vector<std::string> settings;  // "key=value" overrides of the settings file, for this run only
};

// The running game as the game sees it: identity, paths, quitting; and the frame loop.
class Application {
public:
    static constexpr const char* kIdentifier = "com.orbix.missions";
    static constexpr const char* kVersion = "1.0.0";
    static const char* Platform() { return "Linux"; }
    // The name players see (setting "app.productName").
    static std::string ProductName();
    static const std::string& PersistentDataPath();
    static bool IsHeadless();
    static void Quit();

    // Called once the world exists and before the first scene loads (input scripts, systems).
    using StartHook = std::function<void(World&, const AppOptions&)>;
    static void AddStartHook(StartHook hook);

    // Opens the preference store and the log, loads the first scene and runs frames until quit or
    // until `options.seconds` have passed. Returns the process exit code.
    static int Run(const AppOptions& options, Backend& backend);
};

}  // namespace engine
