#pragma once
#include "levels/ui/ring_run_in_game_ui.h"

// The construction-crane free mode's display: the clock counting up, the pause and fail panels.
// A won task shows the free mode's reward screen, not a win panel.
class CraneModeInGameUI : public RingRunInGameUI {
    ENGINE_COMPONENT(CraneModeInGameUI, RingRunInGameUI)
protected:
    float PauseCloseSeconds() const override { return 0.5f; }
};
