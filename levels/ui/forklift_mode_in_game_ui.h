#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "levels/ui/ring_run_in_game_ui.h"

// The forklift mode's display: the clock, the boxes delivered and one count per colour; the fail
// panel copies the counts once; the win panel shows what the win pays (stars, time left, in all).
class ForkliftModeInGameUI : public RingRunInGameUI {
    ENGINE_COMPONENT(ForkliftModeInGameUI, RingRunInGameUI)
public:
    engine::Ref<engine::Text> completeMissionNumber;
    std::vector<engine::Ref<engine::Text>> colors;
    std::vector<engine::Ref<engine::Text>> colors_Over;
    engine::Ref<engine::Text> totalNumber_Over;
    engine::Ref<engine::Text> starInfo;
    engine::Ref<engine::Text> starBonus;
    engine::Ref<engine::Text> timeInfo;
    engine::Ref<engine::Text> timeBonus;
    engine::Ref<engine::Text> totalBonus;

    void OpenWin() override;
    void SetWinInfo(const std::string& starInfoText, const std::string& timeInfoText, const std::string& diamondInfo,
                    const std::string& goodsInfo, int starBonusValue, int timeBonusValue) override;
    void FreshTimeShow() override;
    void FreshFailInfo() override;
};
