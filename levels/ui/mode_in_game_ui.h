#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// Base of the per-mode in-level displays (heads-up texts plus pause, win and fail panels). The
// router forwards the level rule's requests to the display of the current mode; each mode display
// overrides what it needs, the base does nothing.
class ModeInGameUI : public engine::Behaviour {
    ENGINE_COMPONENT(ModeInGameUI, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> pause;
    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> fail;

    virtual void OpenPause() {}
    virtual void ClosePause() {}
    virtual void OpenFail() {}
    virtual void OpenWin() {}
    virtual void SetWinInfo(const std::string& starInfo, const std::string& timeInfo,
                            const std::string& diamondInfo, const std::string& goodsInfo, int starBonus,
                            int timeBonus) {
        (void)starInfo, (void)timeInfo, (void)diamondInfo, (void)goodsInfo, (void)starBonus, (void)timeBonus;
    }

    // The win summary's texts (each may be missing): the two infos as given, the bonuses and their
    // sum in decimal.
    static void ShowWinSummary(engine::Text* starInfo, engine::Text* starBonus, engine::Text* timeInfo,
                               engine::Text* timeBonus, engine::Text* totalBonus, const std::string& starInfoText,
                               const std::string& timeInfoText, int starBonusValue, int timeBonusValue);
    // The clock format shared by every mode display: "mm:ss" below an hour, else "hh:mm:ss".
    static void SetTime(engine::Text* text, float time);
    static std::string TimeString(float time);
    // Minutes and seconds ("mm:ss") for any value, an hour or more included.
    static std::string MinutesSecondsString(float time);
};
