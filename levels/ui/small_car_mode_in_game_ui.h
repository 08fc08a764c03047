#pragma once
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "levels/ui/ring_run_in_game_ui.h"

// The small-car mode's display: clock and checkpoints of the run; the fail panel shows the run's
// count and the best run.
class SmallCarModeInGameUI : public RingRunInGameUI {
    ENGINE_COMPONENT(SmallCarModeInGameUI, RingRunInGameUI)
public:
    engine::Ref<engine::Text> completeMissionNumber;
    engine::Ref<engine::Text> bestCompleteMissionNumber_Over;
    engine::Ref<engine::Text> nowCheckPointNumber_Over;

    void OpenPause() override;
    void FreshTimeShow() override;
    void FreshFailInfo() override;
};
