#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/spline/spline_path.h"
#include "levels/mission_node.h"
#include "levels/rings/ring_placer.h"

// What the plane and small-car modes share: an endless run against checkpoint rings. Starting
// places the first ring a random road distance ahead and sets the level clock to what that
// distance is worth at the assumed speed; each ring passed places the next one and resets the
// clock to a new allowance, the assumed speed growing by `speedIncreaseInterval` per ring passed.
// The run never wins; it ends on the level rule's time-out or a crash.
class RingRunMode : public MissionNode {
    ENGINE_COMPONENT(RingRunMode, MissionNode)
public:
    engine::Ref<RingPlacer> randomRingAdder;
    float speedIncreaseInterval = 1;
    float speedIncreaseMulti = 0;
    float nowSpeed = 10;
    float nowIntervalTime = 30;
    float MinDiatance = 100;
    float MaxDiatance = 1000;
    float nowDiatance = 100;

    void MissionStart() override;
    void EnterMessage(engine::GameObject* target);
    float GetRandomDiatance();
    float GetNowIntervalTime();

protected:
    // The roads the rings follow: the sky roads or the traffic roads.
    virtual std::vector<engine::Ref<engine::SplinePath>> ModeRoads() const = 0;
    virtual void CountCheckpoint() = 0;
    virtual void AfterStart() {}

private:
    void SetAllowance();
};
