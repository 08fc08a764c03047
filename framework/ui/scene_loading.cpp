/*
 * Opens scenes by name or build index and shows how far an asynchronous load has come. Awake fills
 * the drop-downs, and a change in one passes through LoadScene to ApplicationLoadLevel, which
 * loads at once or in the background. A background load is kept in loadingAsync, which Update
 * polls to drive the progress display; while it is null the display stays hidden.
 */
#include "framework/ui/scene_loading.h"

#include <cstdio>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/drop_down_item.h"
#include "framework/ui/scene_loading_list.h"

ENGINE_REGISTER(SceneLoading)
void SceneLoading::Reflect(engine::TypeBuilder<SceneLoading>& t) {
    // LoadScene is overloaded, so the cast selects the version that takes a name; the bare member
    // pointer would be ambiguous.
    t.Field("loadingProcessInfoRoot", &SceneLoading::loadingProcessInfoRoot)
        .Field("loadingPercentText", &SceneLoading::loadingPercentText)
        .Field("loadingSprite", &SceneLoading::loadingSprite)
        .Field("sceneListPrefa", &SceneLoading::sceneListPrefa)
        .Field("changeButton", &SceneLoading::changeButton)
        .Method("LoadScene", static_cast<void (SceneLoading::*)(const std::string&)>(&SceneLoading::LoadScene))
        .Method("Reload", &SceneLoading::Reload)
        .Method("QuitGame", &SceneLoading::QuitGame);
}

namespace {

std::string RealTimeText() {
    std::ostringstream text;
    text << engine::Time::realtimeSinceStartup;
    return text.str();
}

}  // namespace

// Gives an empty string when there is no active scene.
std::string SceneLoading::GetCurrentSceneName() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
}

void SceneLoading::LoadLevel(int index) { engine::SceneManager::LoadScene(index); }
void SceneLoading::LoadLevel(const std::string& name) { engine::SceneManager::LoadScene(name); }

std::shared_ptr<engine::AsyncOperation> SceneLoading::LoadLevelAsync(int index) {
    return engine::SceneManager::LoadSceneAsync(index);
}

std::shared_ptr<engine::AsyncOperation> SceneLoading::LoadLevelAsync(const std::string& name) {
    return engine::SceneManager::LoadSceneAsync(name);
}

void SceneLoading::Awake() {
    if (SceneLoadingList* scenes = sceneListPrefa.Get()) {
        std::string current = GetCurrentSceneName();
        // The listener holds a Ref, not a bare pointer, so an event arriving after this component
        // is gone does nothing.
        engine::Ref<SceneLoading> self(this);
        for (auto& button : changeButton) {
            DropDownItem* dropDown = button.Get();
            if (!dropDown) continue;
            // Init comes before AddListener, so a change event raised while the list is being
            // filled cannot start a load through this listener.
            dropDown->Init(scenes->sceneList, current);
            dropDown->ValueChangeEvent.AddListener([self](DropDownItem* item) {
                if (self) self->LoadScene(item);
            });
        }
    }
    if (engine::Image* fill = loadingSprite.Get()) fill->SetFillAmount(0);
}

// Without a progress root there is nothing to show, so the fill image and text are left alone too.
void SceneLoading::Update() {
    engine::Transform* display = loadingProcessInfoRoot.Get();
    if (!display) return;
    if (loadingAsync) {
        float progress = loadingAsync->progress;
        if (engine::Image* fill = loadingSprite.Get()) fill->SetFillAmount(progress);
        if (engine::Text* percent = loadingPercentText.Get()) {
            char buffer[32];
            // A progress of 0.256 is shown as 25.60%.
            std::snprintf(buffer, sizeof buffer, "%.2f%%", static_cast<double>(progress * 100));
            percent->text = buffer;
        }
        SetActive(display->gameObject, true);
    } else {
        // Clearing the fill and text before hiding keeps old progress from showing when the
        // display next appears.
        if (engine::Image* fill = loadingSprite.Get()) fill->SetFillAmount(0);
        if (engine::Text* percent = loadingPercentText.Get()) percent->text.clear();
        SetActive(display->gameObject, false);
    }
}

void SceneLoading::LoadScene(DropDownItem* item) {
    if (item) LoadScene(item->Value());
}

void SceneLoading::LoadScene(const std::string& sceneName) {
    if (sceneName.empty()) ApplicationLoadLevel(0, asyncFlag());
    else ApplicationLoadLevel(sceneName, asyncFlag());
}

void SceneLoading::Reload() { ApplicationLoadLevel(GetCurrentSceneName(), asyncFlag()); }

// Publishes the operation to Update, then blocks activation until the delayed call lets it
// through. A null operation leaves loadingAsync null, so the display returns to its idle state.
void SceneLoading::HoldAndRelease(std::shared_ptr<engine::AsyncOperation> operation) {
    loadingAsync = operation;
    if (!operation) return;
    operation->allowSceneActivation = false;
    // The callback owns a share of the operation, so the release still happens if another load
    // replaces loadingAsync or this component is destroyed during the wait.
    engine::Tweens::DelayedCall(1, [operation] { operation->allowSceneActivation = true; }, true);
}

void SceneLoading::ApplicationLoadLevel(const std::string& name, bool isAsync) {
    engine::Log::Error("ApplicationLoadLevel -> name" + name + " -> isAsync" + (isAsync ? "True" : "False") +
                           " Time " + RealTimeText(),
                       gameObject);
    if (isAsync) {
        HoldAndRelease(LoadLevelAsync(name));
    } else {
        // Drops any earlier background operation so that Update stops showing its progress.
        loadingAsync = nullptr;
        LoadLevel(name);
    }
}

void SceneLoading::ApplicationLoadLevel(int index, bool isAsync) {
    engine::Log::Error("ApplicationLoadLevel -> index" + std::to_string(index) + " -> isAsync" +
                           (isAsync ? "True" : "False") + " Time " + RealTimeText(),
                       gameObject);
    if (isAsync) {
        HoldAndRelease(LoadLevelAsync(index));
    } else {
        loadingAsync = nullptr;
        LoadLevel(index);
    }
}

void SceneLoading::QuitGame() {
    // Current() is reached only when a world exists; otherwise the request is ignored.
    if (engine::World::Exists()) engine::World::Current().RequestQuit();
}

void SceneLoading::SetActive(engine::GameObject* item, bool flag) {
    if (item && item->ActiveSelf() != flag) item->SetActive(flag);
}
