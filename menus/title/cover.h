#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "progress/free_mode_lock_info.h"
#include "progress/free_mode_pop_panel.h"
#include "services/ads/sdk_component.h"

// The title screen: starts the game data, and its two mode buttons lead into the menus. "Pro"
// enters the career (straight into the first level on the very first press, the garage after
// that); "Challenge" enters the construction-crane free mode once it is unlocked, and otherwise
// slides in the free-mode pop-up (tween "FreeModePanel"), where the mode can also be bought for the
// diamonds its record asks.
class Cover : public SDKComponent {
    ENGINE_COMPONENT(Cover, SDKComponent)
public:
    static constexpr const char* kFirstEnterKey = "FirstEnter_Cover";
    static constexpr int kCareerMode = 1;
    static constexpr int kFreeMode = 6;

    engine::Ref<engine::GameObject> nomalFreeModeButton;
    engine::Ref<engine::GameObject> lockFressModeButton;
    engine::Ref<FreeModeLockInfo> freeModeLockInfo;
    // The pop-up's price label (the free mode's price in diamonds) and the tip shown when a buy
    // finds too few diamonds.
    engine::Ref<engine::Text> freeModePriceText;
    engine::Ref<engine::GameObject> notEnoughDiamonds;

    void Start() override;

    void OnProMode();
    void OnChallengeMode();
    void FreeModePanelClose();
    void SetFreeModeButton(bool isFreeModeLock);
    void FreeModeBuySucceed();
    // The pop-up's buy button: pays the free mode's price in diamonds and unlocks it, in one
    // saved step; with too few diamonds nothing is paid and the tip shows.
    void OnBuyFreeMode();
    // The older menus, not in the build.
    void OnPlay();
    void OnHelp();
};
