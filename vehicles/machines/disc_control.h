#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/render/projector.h"
#include "vehicles/machines/cargo_links.h"
#include "vehicles/machines/crane_limit_trigger_combos.h"

class CraneControl;

// The container spreader on the crane's cord. Its load bay reports a container underneath
// ("ParkOK_Load"): the spreader clunks, takes it (hung at the container's own offset) and frees
// the slot it stood in. Its unload bay reports an empty slot under the carried container
// ("ParkOK_UnLoad"): the spreader sets the container into it and lets go. While carrying over a
// slot it turns the container smoothly to the slot's heading; projector shadows show where it
// will land.
class DiscControl : public engine::Behaviour {
    ENGINE_COMPONENT(DiscControl, engine::Behaviour)
public:
    engine::Ref<CraneControl> crane;
    engine::Ref<engine::Transform> cargoRotationAdjustRoot;
    engine::Ref<engine::Transform> cargoConnectRoot;
    std::vector<engine::Ref<CraneLimitTriggerCombos>> triggerCombos;
    // The levels' ParkAreaCenterTrigger.
    engine::Ref<engine::Behaviour> parkCenterTrigger;
    engine::Vector3 nowEuler;
    float targetEuler = 0;
    float adjustRotationDuration = 1;
    float adjustRotaitonMaxSpeed = 30;
    float adjustRotaitonVelocity = 0;
    engine::Ref<engine::Transform> discShadowRoot;
    engine::Ref<engine::Projector> discShadow;
    engine::Ref<engine::Projector> discShadowCargo;
    engine::Ref<engine::Projector> BoxShadow;
    float discShadowCargolengthRate = 0.5f;
    // The carried container's cargo box (a component implementing CargoBoxLink), or none.
    engine::Ref<engine::Component> currentCargo;
    // The levels' ParkArea of each sensor.
    engine::Ref<engine::Behaviour> parkArea_Load;
    engine::Ref<engine::Behaviour> parkArea_UnLoad;

    CargoBoxLink* CurrentCargo() const;
    // The crane binds the spreader to itself at its creation.
    void BindCrane(CraneControl* owner);

    void ParkOK_Load(engine::GameObject* target);
    void ParkOK_UnLoad(engine::GameObject* target);
    void ForceUnLoad();
    void FreshDiscShadow();
    void ClearAllTriggerCombos();
    void SetSensor();
    void SetSensorState();
    void DoAttact();
    void DoUnAttact();
    static void SetShadowObjectActive(engine::GameObject* object, bool flag);
    static void SetShadowObjectActive(engine::Component* component, bool flag) {
        if (component) SetShadowObjectActive(component->gameObject, flag);
    }

    void Awake() override;
    void Update() override;

private:
    void AfterCargoChange();
    static void SetDoReset(engine::Behaviour* area);
    static void ClearCenterHitCount(engine::Behaviour* area);
};
