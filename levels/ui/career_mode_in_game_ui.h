#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "levels/ui/mode_in_game_ui.h"

// The career mode's in-level display: the remaining-time clock, the pause panel, the fail panel
// that tells a time-out from a crash, and the win panel with the star and time bonuses, their
// total and, once the free mode has been earned, a congratulations text.
class CareerModeInGameUI : public ModeInGameUI {
    ENGINE_COMPONENT(CareerModeInGameUI, ModeInGameUI)
public:
    static constexpr float kPauseCloseSeconds = 0.5f;

    engine::Ref<engine::Text> remainTime;
    bool isShowFail = false;
    engine::Ref<engine::Text> starInfo;
    engine::Ref<engine::Text> starBonus;
    engine::Ref<engine::Text> timeInfo;
    engine::Ref<engine::Text> timeBonus;
    engine::Ref<engine::Text> totalBonus;
    engine::Ref<engine::Text> congratulations;
    engine::Ref<engine::Text> timeOut;
    engine::Ref<engine::Text> crashed;

    void FreshTimeShow();
    void OpenPause() override;
    void ClosePause() override;
    void OpenFail() override;
    void OpenWin() override;
    void ShowCongratulations();
    void SetWinInfo(const std::string& starInfoText, const std::string& timeInfoText, const std::string& diamondInfo,
                    const std::string& goodsInfo, int starBonusValue, int timeBonusValue) override;
    // Asks the control layout switcher to re-apply the player's layout (bound to a panel button).
    void FreashCtrl();
    void ShowInfo(const std::string& info);
    void ShowMissionInfo(const std::string& info, bool isSuccess);

    void Start() override;

private:
    engine::Routine FreshTimeUpdate();
    engine::Routine DeactivatePauseLater(int closeRequest);
    // Each close counts; an opening in between cancels the pending deactivation.
    int pauseRequest_ = 0;
};
