#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "levels/ui/ring_run_in_game_ui.h"

// The forklift mode's display: the clock, the boxes delivered and one count per colour; the fail
// panel copies the counts once.
class ForkliftModeInGameUI : public RingRunInGameUI {
    ENGINE_COMPONENT(ForkliftModeInGameUI, RingRunInGameUI)
public:
    engine::Ref<engine::Text> completeMissionNumber;
    std::vector<engine::Ref<engine::Text>> colors;
    std::vector<engine::Ref<engine::Text>> colors_Over;
    engine::Ref<engine::Text> totalNumber_Over;

    void OpenWin() override;
    void FreshTimeShow() override;
    void FreshFailInfo() override;
};
