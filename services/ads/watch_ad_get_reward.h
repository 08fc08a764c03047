#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "services/ads/sdk_component.h"

// A watch-an-ad-for-a-reward button with a per-keyword limit: `watchTimes` videos, then a cool-down
// of `waitTime` seconds shown as "mm:ss" on `text` (WatchLimit holds the keys). Every frame it polls
// the readiness and shows the watch, no-ad or wait button. Each completed video raises OnReward
// once (a second completion within 0.5 s of real time is ignored).
class WatchAdGetReward : public SDKComponent {
    ENGINE_COMPONENT(WatchAdGetReward, SDKComponent)
public:
    std::string keyWord;
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Button> waitAdButton;
    engine::Ref<engine::Button> noAdButton;
    engine::Ref<engine::Text> text;
    int watchTimes = 3;
    float waitTime = 600;
    bool autoAddWatchAdButtonEffect = true;
    engine::UIEvent OnReward;
    bool nowAdState = false;
    bool wait = false;
    double lastTime = 0;
    float keepTime = 0;

    void OnWatchVideo();
    void OnRewardAdCompleted() override;
    void OnNoAD();
    void FreshButtonState();
    static void ToggleButton(engine::Button* target, bool flag);
    // "mm:ss" of a remaining time, as the wait text shows it.
    static std::string CountdownText(double secondsLeft);

    void Start() override;
    void Update() override;
};

// The press feel of the rewarded-ad buttons: keeps its settings and the press direction; it draws
// nothing of its own.
class WatchAdGetRewardButtonEffect : public engine::Behaviour, public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler {
    ENGINE_COMPONENT(WatchAdGetRewardButtonEffect, engine::Behaviour)
public:
    bool clickEffect = true;
    bool IsAnimate = true;
    float animteValue = 0.1f;
    float clickvalue = 0.1f;
    float nowValue = 1;
    float nowDir = 1;
    float speed = 1;
    int clickDir = 0;

    void OnPointerDown(engine::PointerEventData&) override {
        if (clickEffect) clickDir = 1;
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (clickEffect) clickDir = 0;
    }
};

// A control that stands for a missing video: its click shows the no-ad tip.
class NoADAvailable : public engine::Behaviour {
    ENGINE_COMPONENT(NoADAvailable, engine::Behaviour)
public:
    void OnClick();
};
