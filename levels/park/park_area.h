#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/park/park_info.h"
#include "levels/park/park_triger.h"
#include "vehicles/machines/cargo_links.h"

// A parking bay: a centre volume and four side volumes. A park marker held in the centre, touching
// no side, facing the bay (with `needDir`) and slow enough (with `needSpeedZero`) for
// `completeTime` seconds makes the bay succeed: `succeed` is set and the message `messageName`
// goes out with the marker's object, to the bay's object or (`useMessageUpwards`) up its parents.
// Nodes switch a bay on and off by activating its object; an inactive bay does not evaluate.
class ParkArea : public engine::Behaviour, public ParkAreaLink {
    ENGINE_COMPONENT(ParkArea, engine::Behaviour)
public:
    static constexpr float kMaxHeadingDegrees = 45;
    // A marker moving faster than this (units per second) fills the bar to one half at most.
    static constexpr float kMaxParkSpeed = 1;

    std::vector<engine::Ref<ParkTriger>> Sides;
    engine::Ref<ParkTriger> center;
    float angle = 0;
    float time = 0;
    float completeTime = 2;
    float progress = 0;
    bool succeed = false;
    engine::Ref<engine::GameObject> parkinfo;
    bool needDir = false;
    bool needSpeedZero = true;
    bool haveReset = false;
    float targetSpeed = 0;
    engine::Ref<ParkInfo> bar;
    std::string messageName = "ParkOK";
    bool useMessageUpwards = false;
    bool forceParkOK = false;
    float waitTime = 1;
    float times = 1;
    bool doReset = false;

    void ResetState();
    void SetDoReset() override { doReset = true; }
    void ClearCenterHitCount() override {
        if (center) center->hitCount = 0;
    }
    void SendParkOK();
    void EnableTrigger();

    void Update() override;
    // A bay switched off or removed mid-parking takes its bar with it; the time is kept.
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool AnySideTouched();
    float MeasureSpeed(engine::Transform* marker);
    void ShowBar();
    void DestroyBar();

    // Content faults are told once per bay, not every frame.
    bool warnedCenter_ = false;
    bool warnedSides_ = false;
    bool warnedBar_ = false;
    bool warnedBody_ = false;
};
