#pragma once
#include "levels/modes/ring_run_mode.h"

// The plane mode: rings along the level's sky roads, small bonus rings between them, the plane
// camera while it runs.
class PlaneMode : public RingRunMode {
    ENGINE_COMPONENT(PlaneMode, RingRunMode)
public:
    PlaneMode() { MinDiatance = 500; }

    void SmallPointEnterMessage(engine::GameObject* target);
    void SetCamera();

protected:
    std::vector<engine::Ref<engine::SplinePath>> ModeRoads() const override;
    void CountCheckpoint() override;
    void AfterStart() override { SetCamera(); }
};
