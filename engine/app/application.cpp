/*
 * Runs the game from start-up to exit code: it prepares log, preferences and settings, opens the
 * backend, builds the world, loads the first scene and steps frames until something ends the loop.
 * The order matters, since each stage uses the ones before it, and shutdown goes the other way,
 * world first and log last. Start hooks gathered beforehand run between the world's creation and
 * the first scene load. The data path and the headless flag are kept here for the static getters.
 */
#include "engine/app/application.h"

#include "engine/app/backend.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/math/random.h"

#include <csignal>

namespace engine {
namespace {

std::string dataPath;
bool headless = true;
const SettingDefault kProductName{"app.productName", "Missions", "the game's name as players see it"};
const SettingDefault kRandomSeed{"app.randomSeed", 0,
                                 "start of the random draws (traffic, weather, levels picked); 0: new ones every run"};
const SettingDefault kHeadlessFrame{"app.headlessFrameSeconds", 1.0 / 60.0,
                                    "seconds of the stepped clock a headless run's frame covers", {0.001, 0.1}};

// The list is built on first use, so a hook added while another source file's statics are
// initialised finds it ready.
std::vector<Application::StartHook>& StartHooks() {
    static std::vector<Application::StartHook> hooks;
    return hooks;
}

}  // namespace

double NullBackend::NextFrameSeconds() {
    return frameSeconds_ > 0 ? frameSeconds_ : Settings::GetFloat("app.headlessFrameSeconds");
}

const std::string& Application::PersistentDataPath() { return dataPath; }
std::string Application::ProductName() { return Settings::GetString("app.productName"); }
bool Application::IsHeadless() { return headless; }

void Application::Quit() {
    // Only a request: the loop looks at it before the next frame, so the current one finishes.
    // Without a world nothing happens.
    if (World::Exists()) World::Current().RequestQuit();
}

void Application::AddStartHook(StartHook hook) { StartHooks().push_back(std::move(hook)); }

int Application::Run(const AppOptions& options, Backend& backend) {
    // Past a file-size limit the kernel would kill the game at once with SIGXFSZ; ignored, the write
    // fails instead, and the store or log that made it reports it and carries on.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!options.logFile.empty()) Log::OpenFile(options.logFile);
    dataPath = options.dataDir.empty() ? Prefs::DefaultDataDir() : options.dataDir;
    Prefs::Open(dataPath);
    for (const std::string& assignment : options.settings) {
        // The split is at the first "=", so "a=b=c" sets "a" to "b=c"; an entry with no "=" or
        // nothing before it is skipped.
        size_t equals = assignment.find('=');
        if (equals == std::string::npos || equals == 0) {
            Log::Warning("Ignored --set '" + assignment + "': expected key=value");
            continue;
        }
        Settings::Override(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    if (!dataPath.empty()) Settings::Load(dataPath);
    // A fixed start replays a run exactly: a bug report's or a test's.
    if (const auto seed = Settings::GetInt("app.randomSeed"); seed != 0) Random::InitState(static_cast<std::uint32_t>(seed));
    headless = backend.IsHeadless();
    if (!backend.Open(options)) {
        Log::Error("The game could not open its window");
        return 1;
    }
    int exitCode = 0;
    {
        // The enclosing braces destroy the world before the backend, the preferences and the log
        // close, so its teardown can still use them.
        World world(options.contentDir);
        for (auto& hook : StartHooks()) hook(world, options);
        if (!options.inputScript.empty()) world.Extension<InputScript>().Load(options.inputScript);
        std::string first = options.scene.empty() ? SceneManager::BuildSceneName(0) : options.scene;
        SceneManager::LoadScene(first);
        world.Loader().Advance();
        // The active scene's name shows whether the load took effect. A failure skips the loop
        // below but still goes through the normal shutdown.
        if (world.ActiveScene() && world.ActiveScene()->Name() != first) {
            Log::Error("The first scene '" + first + "' could not be started");
            exitCode = 1;
        }
        bool shotTaken = false;
        auto takeScreenshot = [&] {
            shotTaken = true;
            if (!backend.SaveScreenshot(options.screenshot)) Log::Error("Screenshot could not be saved to " + options.screenshot);
        };
        while (exitCode == 0 && !world.QuitRequested()) {
            if (!backend.PollEvents()) break;
            world.Step(backend.NextFrameSeconds());
            // The slack of 1e-9 absorbs rounding in the summed steps: sixty steps of 1/60 may add
            // up to slightly under 1, which would cost an extra frame. With `seconds` at 0 one
            // frame runs; below 0 this is never true.
            const bool last = options.seconds >= 0 && Time::realtimeSinceStartup >= options.seconds - 1e-9;
            // Read before the swap: a window's back buffer is undefined once presented on most drivers.
            if (last && !options.screenshot.empty()) takeScreenshot();
            backend.Present();
            if (last) break;
        }
        // Reached without a shot when the loop ended by a quit, a closed window or a failed first
        // scene, as no frame was then marked as the last.
        if (!options.screenshot.empty() && !shotTaken) takeScreenshot();
        world.SendApplicationQuit();
    }
    backend.Close();
    Prefs::Close();
    Log::CloseFile();
    return exitCode;
}

}  // namespace engine
