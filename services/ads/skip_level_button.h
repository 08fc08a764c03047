#pragma once
#include "services/ads/sdk_component.h"

// A level's skip button: visible (scale 1) only while a rewarded ad is ready; after the ad it
// stops all sounds and asks the level rule for the next level. The rule lives in a library above
// this one, so it is reached by name: "OnNextLevel" on the object holding the "CarParkGameRule".
class SkipLevelButton : public SDKComponent {
    ENGINE_COMPONENT(SkipLevelButton, SDKComponent)
public:
    // Bound to the button's click in content.
    void OnClick();
    void OnRewardAdCompleted() override;

    void Update() override;
};
