#pragma once
#include "levels/modes/ring_run_mode.h"

// The small-car mode: rings on the city's traffic roads.
class SmallCarMode : public RingRunMode {
    ENGINE_COMPONENT(SmallCarMode, RingRunMode)
public:
    SmallCarMode() { MinDiatance = 100; }

protected:
    std::vector<engine::Ref<engine::SplinePath>> ModeRoads() const override;
    void CountCheckpoint() override;
};
