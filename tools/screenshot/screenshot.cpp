/*
 * Captures the screen with chosen objects hidden. GetScreenShot starts a coroutine that records
 * and switches off the objects, waits for the end of the frame, captures into the remembered
 * folder and puts the objects back. Start keeps one component alive across scenes through the
 * static instance, while the name and folder helpers are static and need no component.
 */
#include "tools/screenshot/screenshot.h"

#include <filesystem>
#include <string>

#include "engine/app/application.h"
#include "engine/core/local_clock.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/render/screen_capture.h"

ENGINE_REGISTER(Screenshot)
void Screenshot::Reflect(engine::TypeBuilder<Screenshot>& t) {
    t.Field("hideObjects", &Screenshot::hideObjects).Method("GetScreenShot", &Screenshot::GetScreenShot);
}

namespace {

std::string DataFolder() {
    const std::string& path = engine::Application::PersistentDataPath();
    return path.empty() ? engine::Prefs::DataDir() : path;
}

}  // namespace

void Screenshot::Start() {
    engine::Log::Info(gameObject->Name() + " Start :" + std::to_string(engine::Time::time));
    // On a different object the whole duplicate goes; on the same object just this component does,
    // since destroying the object would take the kept one along. Returning before Init leaves the
    // name and the instance untouched.
    if (instance && instance.Get() != this) {
        // A later scene's copy gives way to the one already kept.
        if (instance->gameObject != gameObject) engine::Destroy(gameObject);
        else engine::Destroy(this);
        return;
    }
    Init();
    instance = this;
    engine::DontDestroyOnLoad(gameObject);
}

void Screenshot::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the kept component.
    if (instance.Get() == this) instance = nullptr;
}

void Screenshot::Init() {
    const std::string oldName = gameObject->Name();
    gameObject->SetName("Screenshot");
    engine::Log::Info(oldName + " -> Init :" + gameObject->Name());
}

void Screenshot::GetScreenShot() { StartCoroutine(StartGetScreenShot()); }

engine::Routine Screenshot::StartGetScreenShot() {
    hideObjectStates.clear();
    for (auto& object : hideObjects) {
        if (!object) {
            // An empty slot still gets an entry, so state i belongs to object i: an active object,
            // an empty slot and an inactive object give true, false, false.
            hideObjectStates.push_back(false);
            continue;
        }
        hideObjectStates.push_back(object->ActiveSelf());
        if (object->ActiveSelf()) object->SetActive(false);
    }
    co_await engine::WaitForEndOfFrame{};
    const std::string location = GetPreFileLocation();
    engine::ScreenCapture::CaptureScreenshot(location + FolderSeparatedStr() + GetFileName() + ".png");
    // The list can change during the wait, so the loop ends at the shorter of the two.
    for (size_t i = 0; i < hideObjects.size() && i < hideObjectStates.size(); ++i) {
        auto& object = hideObjects[i];
        if (object && object->ActiveSelf() != hideObjectStates[i]) object->SetActive(hideObjectStates[i]);
    }
}

std::string Screenshot::FolderSeparatedStr() { return std::string(1, std::filesystem::path::preferred_separator); }

std::string Screenshot::GetSceneName() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
}

std::string Screenshot::GetFileName() {
    // One clock reading supplies all the fields, so they cannot straddle a change of minute or
    // day.
    engine::LocalTime now = engine::LocalClock::Now();
    return GetSceneName() + std::to_string(now.year) + "-" + std::to_string(now.month) + "-" + std::to_string(now.day) +
           "-" + std::to_string(now.hour) + "-" + std::to_string(now.minute) + "-" + std::to_string(now.second);
}

std::string Screenshot::GetPreFileLocation() { return engine::Prefs::GetString(kLocationKey, DataFolder()); }

void Screenshot::SaveFileLocationHistroy(const std::string& targetLocation) {
    engine::Prefs::SetString(kLocationKey, targetLocation);
}
