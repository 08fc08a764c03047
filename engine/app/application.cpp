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

namespace engine {
namespace {

std::string dataPath;
bool headless = true;
const SettingDefault kProductName{"app.productName", "Missions", "the game's name as players see it"};

std::vector<Application::StartHook>& StartHooks() {
    static std::vector<Application::StartHook> hooks;
    return hooks;
}

}  // namespace

const std::string& Application::PersistentDataPath() { return dataPath; }
std::string Application::ProductName() { return Settings::GetString("app.productName"); }
bool Application::IsHeadless() { return headless; }

void Application::Quit() {
    if (World::Exists()) World::Current().RequestQuit();
}

void Application::AddStartHook(StartHook hook) { StartHooks().push_back(std::move(hook)); }

int Application::Run(const AppOptions& options, Backend& backend) {
    if (!options.logFile.empty()) Log::OpenFile(options.logFile);
    dataPath = options.dataDir.empty() ? Prefs::DefaultDataDir() : options.dataDir;
    Prefs::Open(dataPath);
    for (const std::string& assignment : options.settings) {
        size_t equals = assignment.find('=');
        if (equals == std::string::npos || equals == 0) {
            Log::Warning("Ignored --set '" + assignment + "': expected key=value");
            continue;
        }
        Settings::Override(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    if (!dataPath.empty()) Settings::Load(dataPath);
    headless = backend.IsHeadless();
    if (!backend.Open(options)) {
        Log::Error("The game could not open its window");
        return 1;
    }
    int exitCode = 0;
    {
        World world(options.contentDir);
        for (auto& hook : StartHooks()) hook(world, options);
        if (!options.inputScript.empty()) world.Extension<InputScript>().Load(options.inputScript);
        std::string first = options.scene.empty() ? SceneManager::BuildSceneName(0) : options.scene;
        SceneManager::LoadScene(first);
        world.Loader().Advance();
        if (world.ActiveScene() && world.ActiveScene()->Name() != first) {
            Log::Error("The first scene '" + first + "' could not be started");
            exitCode = 1;
        }
        while (exitCode == 0 && !world.QuitRequested()) {
            if (!backend.PollEvents()) break;
            world.Step(backend.NextFrameSeconds());
            backend.Present();
            if (options.seconds >= 0 && Time::realtimeSinceStartup >= options.seconds - 1e-9) break;
        }
        if (!options.screenshot.empty() && !backend.SaveScreenshot(options.screenshot)) {
            Log::Error("Screenshot could not be saved to " + options.screenshot);
        }
        world.SendApplicationQuit();
    }
    backend.Close();
    Prefs::Close();
    Log::CloseFile();
    return exitCode;
}

}  // namespace engine
