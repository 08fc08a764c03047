/*
 * Takes the player to a target scene by way of a loading scene. The static LoadScene stores target
 * and origin in static members, which outlive the scene change, and the component in the loading
 * scene reads them. In the asynchronous variant a delayed StartLoadScene runs LoadTarget while
 * Update shows the progress; in the timed one Update counts keepTime down and hands over to
 * FadeEffect.
 */
#include "framework/core/loading.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "framework/core/change_scene.h"
#include "framework/core/fade_effect.h"
#include "framework/core/time_manager.h"

ENGINE_REGISTER(Loading)
void Loading::Reflect(engine::TypeBuilder<Loading>& t) {
    t.Field("progress", &Loading::progress)
        .Field("value", &Loading::value)
        .Field("keepTime", &Loading::keepTime)
        .Field("isAsync", &Loading::isAsync)
        .Field("LoadingText", &Loading::LoadingText)
        .Field("LoadingImage", &Loading::LoadingImage)
        .Method("StartLoadScene", &Loading::StartLoadScene);
}

void Loading::LoadScene(const std::string& sceneName, const std::string& loadingScene) {
    loadName = sceneName;
    // Empty when no scene is active, which rules out a return after a failed load.
    returnName = engine::SceneManager::GetActiveScene() ? engine::SceneManager::GetActiveScene()->Name() : "";
    ChangeScene::StartChange(loadingScene, 2);
}

void Loading::Awake() {
    // The bar is a filled image by definition; content cannot name an image's kind (its "type" key
    // names the component), so it is set here.
    if (LoadingImage) LoadingImage->type = engine::Image::Type::Filled;
    // The timed variant counts in scaled time, so a scale of 0 would hold it for ever.
    TimeManager::SetScale(1);
    // Keeps the full duration for the progress fraction, as keepTime itself is counted down.
    totleTime = keepTime;
    if (isAsync) Invoke("StartLoadScene", 1);
}

void Loading::StartLoadScene() {
    isStart = true;
    StartCoroutine(LoadTarget());
}

engine::Routine Loading::LoadTarget() {
    co_await engine::WaitForEndOfFrame{};
    async = engine::SceneManager::LoadSceneAsync(loadName);
    co_await engine::WaitForOperation{async};
    if (!async || !async->failed) co_return;
    // A missing or broken scene file would hold the loading screen for ever.
    const bool canReturn = !returnName.empty() && returnName != loadName;
    // A return name equal to the target does not count, as it would ask again for the scene that
    // has just failed.
    engine::Log::Error("Loading: scene \"" + loadName + "\" could not be loaded; " +
                       (canReturn ? "back to \"" + returnName + "\"" : std::string("no scene to go back to")));
    if (canReturn) engine::SceneManager::LoadScene(returnName);
}

void Loading::Update() {
    if (isAsync) {
        // There is no progress to read until the coroutine has created the operation.
        if (!isStart || !async) return;
        value = async->progress;
        progress = static_cast<int>(value * 100);
        if (LoadingText) LoadingText->SetText(std::to_string(progress) + "%");
        if (LoadingImage) LoadingImage->SetFillAmount(value);
        return;
    }
    float frame = engine::Time::deltaTime;
    if (keepTime > 0) {
        // With totleTime 2, keepTime 0.5 and a frame of 0.1 the value is 1 - 0.4 / 2 = 0.8.
        value = totleTime > 0 ? 1 - (keepTime - frame) / totleTime : 1;
        keepTime -= frame;
    }
    // Reached again on each later frame while this component lives; FadeEffect drops the repeats
    // while its fade runs.
    if (keepTime <= 0) FadeEffect::DoChangeScene(loadName, 0.5f, 0.2f);
}
