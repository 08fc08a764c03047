#pragma once
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

// The stand-alone rate-us pop-up ("RateUsCanvas"): yes opens the store page, later closes it,
// never closes it for good. Play is paused while it is up. Its fades follow game time.
class RateUsManager : public engine::Behaviour {
    ENGINE_COMPONENT(RateUsManager, engine::Behaviour)
public:
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kHideSeconds = 1.0f;

    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnLater;
    engine::Ref<engine::Button> btnNever;
    engine::Ref<engine::CanvasGroup> popupCanvasGroup;
    std::string NeverShow = "NeverShow";
    int NumberOfLevelPlayedToShowRateUs = 3;
    std::string iOSURL = "https://apps.apple.com/app/id0000000000";
    std::string ANDROIDURL;

    void PromptPopup();
    void HidePopup();
    void OnClickedYes();
    void OnClickedLater();
    void OnClickedNever();
    static std::string GetpackageName();

    void Awake() override;
    void Start() override;

private:
    void StartFade(float from, float to, float seconds, std::function<void()> done);
    void AddButtonListeners();
    void RemoveButtonListeners();

    int yesListener_ = 0;
    int laterListener_ = 0;
    int neverListener_ = 0;
};
