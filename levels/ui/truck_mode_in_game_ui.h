#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "levels/ui/ring_run_in_game_ui.h"

// The truck mode's display: the clock and the distance of the run, refreshed once a second; the
// fail panel shows this run's distance and the truck-distance achievement's total; the win panel
// what the delivery paid (its stars light through the rule's "Star1".."Star3" tweens).
class TruckModeInGameUI : public RingRunInGameUI {
    ENGINE_COMPONENT(TruckModeInGameUI, RingRunInGameUI)
public:
    engine::Ref<engine::Text> completeMissionNumber;
    engine::Ref<engine::Text> nowDistance_Over;
    engine::Ref<engine::Text> TotalDistance_Over;
    engine::Ref<engine::Text> winMoney;

    // "1.25 KM": two decimals and the unit.
    static std::string DistanceText(float kilometres);

    void FreshTimeShow() override;
    void FreshFailInfo() override;
    void OpenWin() override;
    void SetWinInfo(const std::string& starInfo, const std::string& timeInfo, const std::string& diamondInfo,
                    const std::string& goodsInfo, int starBonus, int timeBonus) override;
    // The older win summary; it shows nothing.
    void SetWinInfo(int starB, int timeB, const std::string& starsinfoB, const std::string& timeinfoB,
                    int Personbonus);
};
