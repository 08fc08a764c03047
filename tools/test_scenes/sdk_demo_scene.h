#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {
class InputField;
class RectTransform;
class Text;
}  // namespace engine

// The facade's scene test (developer scene "SDKDemoScene"): scene changes with an interstitial on
// entering the game scene, analytics test events with a counter shared across scenes, the rate-me
// flow, freezing time, and wiping the preference store. A level id or event name and the counter
// are typed into two fields; an operation given a text uses that instead.
class SDKDemoScene : public engine::Behaviour {
    ENGINE_COMPONENT(SDKDemoScene, engine::Behaviour)
public:
    engine::Ref<engine::RectTransform> dot;
    float speed = 30;
    std::string coverSceneName;
    std::string gameScenName;
    engine::Vector3 targetPosition;
    static inline int count = 0;
    // The level id or event name.
    engine::Ref<engine::InputField> levelInputField;
    engine::Ref<engine::Text> timeScaleText;
    // Shows and edits the counter.
    engine::Ref<engine::InputField> levelIndexInputField;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowAd();
    // The counter becomes the number in the text, or in the counter field when the text is empty
    // (kept when it is no whole number); the field then shows the counter.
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
