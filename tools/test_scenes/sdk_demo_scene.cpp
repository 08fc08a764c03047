/*
 * A hand-driven test scene for ads, analytics, the rate dialog, scene loading and time scale.
 * Entering a scene runs Awake, which may show an interstitial, then Start, which reports the scene
 * change with the counter. The counter is static, so it carries over scene loads: events raise it,
 * the counter field edits it, and its value on entry decides which kind of interstitial comes up.
 * Update moves a marker towards the last click and shows the current time scale, so a freeze can
 * be seen on screen.
 */
#include "tools/test_scenes/sdk_demo_scene.h"

#include <charconv>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/time_manager.h"
#include "framework/ui/scene_loading.h"
#include "progress/rateme_level_handler.h"
#include "services/ads/exit_game.h"
#include "services/ads/sdk_manager.h"
#include "services/analytics/analytics_event.h"

ENGINE_REGISTER(SDKDemoScene)
void SDKDemoScene::Reflect(engine::TypeBuilder<SDKDemoScene>& t) {
    t.Field("dot", &SDKDemoScene::dot)
        .Field("speed", &SDKDemoScene::speed)
        .Field("coverSceneName", &SDKDemoScene::coverSceneName)
        .Field("gameScenName", &SDKDemoScene::gameScenName)
        .Field("levelInputField", &SDKDemoScene::levelInputField)
        .Field("timeScaleText", &SDKDemoScene::timeScaleText)
        .Field("levelIndexInputField", &SDKDemoScene::levelIndexInputField)
        .Method("ShowAd", &SDKDemoScene::ShowAd)
        .Method("LevelIndexChange", &SDKDemoScene::LevelIndexChange)
        .Method("LoadCoverScene", &SDKDemoScene::LoadCoverScene)
        .Method("LoadGameScene", &SDKDemoScene::LoadGameScene)
        .Method("LoadLevel", &SDKDemoScene::LoadLevel)
        .Method("Reload", &SDKDemoScene::Reload)
        .Method("TriggerComplete", &SDKDemoScene::TriggerComplete)
        .Method("ShowWinmenuButton", &SDKDemoScene::ShowWinmenuButton)
        .Method("ShowRateme", &SDKDemoScene::ShowRateme)
        .Method("ResetShowRateme", &SDKDemoScene::ResetShowRateme)
        .Method("SetTimeScaleFreeze", &SDKDemoScene::SetTimeScaleFreeze)
        .Method("SetTimeScaleNormal", &SDKDemoScene::SetTimeScaleNormal)
        .Method("QuitGame", &SDKDemoScene::QuitGame)
        .Method("TestAnalytics", &SDKDemoScene::TestAnalytics)
        .Method("DeleteAllPreferences", &SDKDemoScene::DeleteAllPreferences);
}

// The scene name only has to contain gameScenName: with "Game" set, a scene called "Game_2" shows
// the ad too. With no active scene the name is taken as empty, and a disabled component shows
// nothing.
void SDKDemoScene::Awake() {
    const std::string scene = engine::SceneManager::GetActiveScene() ? engine::SceneManager::GetActiveScene()->Name() : "";
    if (Enabled() && scene.find(gameScenName) != std::string::npos) ShowAd();
}

void SDKDemoScene::ShowAd() {
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    using Type = SDKManager::InterstitialAdsType;
    // The house ad is picked only while the counter is exactly 1. In a fresh run with no edits,
    // one TestAnalytics call raises it from 0 to 1, so the next entry to the game scene asks for
    // the house ad; at 0 or 2 it is the ordinary kind.
    sdk->ShowInterstitialAds(count == 1 ? Type::InterstitialHouseAd : Type::InterstitialAd, sdk->showHouseAdWhileNoInterstitialAds);
}

void SDKDemoScene::Start() {
    engine::Log::Info("SDKDemoScene -> Start ");
    AnalyticsEvent::LogEventHit("Change Scene", "Count:", count);
    ShowCount();
}

void SDKDemoScene::ShowCount() {
    if (levelIndexInputField) levelIndexInputField->SetText(std::to_string(count));
}

void SDKDemoScene::Update() {
    // The marker's place is read once its canvas has laid it out.
    if (dot && !targetTaken_) targetPosition = dot->Position();
    // The starting place is taken once. Were it read every frame, the target would fall back to
    // the marker's own position and a click would move it for a single frame at most.
    targetTaken_ = true;
    // Checked after the starting place is read, so a click in the first frame wins. The pointer
    // has no depth, so z is kept from the earlier target.
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector2 pointer = engine::Input::MousePosition();
        targetPosition = {pointer.x, pointer.y, targetPosition.z};
    }
    if (dot) {
        const engine::Vector3 at = dot->Position();
        const engine::Vector3 toTarget = targetPosition - at;
        const float step = speed * engine::Time::deltaTime;
        // Moves at a constant speed and lands exactly on the target. With speed 30 and a frame of
        // 0.02 s the step is 0.6: from 10 units away the marker moves 0.6, from 0.5 away it is
        // placed on the target. This prevents overshooting and avoids normalising a zero vector
        // once it has arrived.
        dot->SetPosition(toTarget.Magnitude() <= step ? targetPosition : at + toTarget.Normalized() * step);
    }
    if (timeScaleText) timeScaleText->SetText("Time scale: " + std::to_string(TimeManager::GetScale()));
}

void SDKDemoScene::LevelIndexChange(const std::string& typed) {
    const std::string text = typed.empty() && levelIndexInputField ? levelIndexInputField->GetText() : typed;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits an int. "12" and "-3" are taken; "12a" parses as
    // 12 but ends before the "a", so the counter is kept, as it is for a leading space or plus
    // sign. ShowCount then replaces refused text with the counter.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) count = value;
    ShowCount();
}

void SDKDemoScene::LoadCoverScene() { SceneLoading::LoadLevel(coverSceneName); }
void SDKDemoScene::LoadGameScene() { SceneLoading::LoadLevel(gameScenName); }
void SDKDemoScene::LoadLevel(const std::string& name) { SceneLoading::LoadLevel(name); }

void SDKDemoScene::Reload() {
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) SceneLoading::LoadLevel(scene->Name());
}

// The callback given to the handler leads through ShowWinmenuButton to the rate dialog. It holds a
// Ref because the handler can call it after this scene has been left. Without a handler nothing is
// reported.
void SDKDemoScene::TriggerComplete(const std::string& levelId) {
    const std::string level = levelId.empty() && levelInputField ? levelInputField->GetText() : levelId;
    engine::Ref<SDKDemoScene> self(this);
    if (RatemeLevelHandler* rateme = RatemeLevelHandler::Instance())
        rateme->CompleteLevel(level, [self] { if (self) self->ShowWinmenuButton(); });
}

void SDKDemoScene::ShowWinmenuButton() {
    engine::Log::Info("Show Winmenu Buttons");
    ShowRateme();
}

void SDKDemoScene::ShowRateme() {
    if (RatemeLevelHandler* rateme = RatemeLevelHandler::Instance()) rateme->ShowRatemeDialog();
}

void SDKDemoScene::ResetShowRateme() { SDKManager::ResetRateme(); }
void SDKDemoScene::SetTimeScaleFreeze() { TimeManager::SetScale(0); }
void SDKDemoScene::SetTimeScaleNormal() { TimeManager::SetScale(1); }
void SDKDemoScene::QuitGame() { ExitGame::QuitGame(); }

void SDKDemoScene::TestAnalytics(const std::string& eventString) {
    const std::string name = eventString.empty() && levelInputField ? levelInputField->GetText() : eventString;
    // Raised before sending, so the event carries the new value: the first one in a fresh run
    // reports 1.
    ++count;
    AnalyticsEvent::LogEventHit(name, "Count:", count);
    ShowCount();
}

// Clears the store for the whole application, not just what this scene uses. The counter lives in
// a static and not in the store, so it keeps its value.
void SDKDemoScene::DeleteAllPreferences() {
    engine::Prefs::DeleteAll();
    engine::Log::Info("SDKDemoScene: every preference deleted");
}
