#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The facade's scene test (developer scene "SDKDemoScene"): scene changes with an interstitial on
// entering the game scene, analytics test events with a counter shared across scenes, the rate-me
// flow, freezing time, and wiping the preference store. The texts that a player would type (a
// level id or an event name, the counter) are given as the operations' argument.
class SDKDemoScene : public engine::Behaviour {
    ENGINE_COMPONENT(SDKDemoScene, engine::Behaviour)
public:
    engine::Ref<engine::RectTransform> dot;
    float speed = 30;
    std::string coverSceneName;
    std::string gameScenName;
    engine::Vector3 targetPosition;
    static inline int count = 0;
    engine::Ref<engine::Text> levelInputField;
    engine::Ref<engine::Text> timeScaleText;
    engine::Ref<engine::Text> levelIndexInputField;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowAd();
    // The counter becomes the number in the text (kept when it is no whole number).
    void LevelIndexChange(const std::string& text);
    void LoadCoverScene();
    void LoadGameScene();
    void LoadLevel(const std::string& name);
    void Reload();
    // Reports the level as completed to the rate-me scheduler (the level field's text when empty).
    void TriggerComplete(const std::string& levelId);
    void ShowWinmenuButton();
    void ShowRateme();
    void ResetShowRateme();
    void SetTimeScaleFreeze();
    void SetTimeScaleNormal();
    void QuitGame();
    // Counts, then sends the event (the level field's text when empty) with "Count:".
    void TestAnalytics(const std::string& eventString);
    void DeleteAllPreferences();

private:
    void ShowCount();
    bool targetTaken_ = false;
};
