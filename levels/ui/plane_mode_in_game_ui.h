#pragma once
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "levels/ui/ring_run_in_game_ui.h"

class AirCraftController;

// The plane mode's display: clock, checkpoints and bonus rings of the run, speed and altitude;
// the fail panel shows both counts.
class PlaneModeInGameUI : public RingRunInGameUI {
    ENGINE_COMPONENT(PlaneModeInGameUI, RingRunInGameUI)
public:
    engine::Ref<engine::Text> checkPointNumber;
    engine::Ref<engine::Text> starPointNumber;
    engine::Ref<engine::Text> checkPointNumber_Over;
    engine::Ref<engine::Text> starNumber_Over;
    engine::Ref<engine::Text> speed;
    engine::Ref<engine::Text> alttude;
    engine::Ref<engine::Text> middleTime;
    engine::Ref<AirCraftController> airCraftController;

    static constexpr float kKmhPerMetreSecond = 3.6f;

    void OpenWin() override;
    void FreshTimeShow() override;
    void FreshFailInfo() override;
};
