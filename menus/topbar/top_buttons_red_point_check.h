#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "framework/ui/three_state_button.h"

#include <cstdint>

// The red points of the top buttons: the setting button until it is first pressed, the daily
// button while today's advertisement bonus is open, the achievement button while a stage reward
// waits. They are refreshed every 0.2 s, and 0.2 s after a daily claim or a stage completes; a
// refresh with no saved value changed since the last one keeps them as they are.
class TopButtonsRedPointCheck : public engine::Behaviour {
    ENGINE_COMPONENT(TopButtonsRedPointCheck, engine::Behaviour)
public:
    static constexpr const char* kHaveClickSettingKey = "HaveClickSetting";

    engine::Ref<ThreeStateButton> settingButton;
    engine::Ref<ThreeStateButton> dailyButton;
    engine::Ref<ThreeStateButton> achievementButton;
    float freshInterval = 0.2f;
    float freshLeftTime = 0;

    void Start() override;
    void Update() override;

    void FreshCheckState();
    void OnSettingClick();
    static bool CheckSetting();
    static bool CheckDailySign();
    static bool CheckAchievement();

private:
    void ApplyRedPoints();
    bool applied_ = false;
    std::uint64_t appliedRevision_ = 0;
};
