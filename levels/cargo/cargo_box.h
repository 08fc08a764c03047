#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "vehicles/machines/cargo_links.h"
#include "vehicles/machines/crane_limit_trigger_combos.h"

// A container or box the crane's spreader lifts: its size (for the cord limits and the shadow),
// its offset under the spreader, and its own limit box that clamps the crane while it hangs.
class CargoBox : public engine::Behaviour, public CargoBoxLink {
    ENGINE_COMPONENT(CargoBox, engine::Behaviour)
public:
    bool isAlone = true;
    engine::Vector3 positionOffset;
    engine::Vector3 cargoSize;
    engine::Ref<CraneLimitTriggerCombos> triggerCombos;
    std::string name = "Cargo";
    engine::Ref<engine::GameObject> teachAnimObj;

    // Also the observer of the bus message "StartAnim".
    void StartAnim();
    void SetNotAlone() override;
    void Reset() override;
    void DestroyRigi();

    engine::Vector3 CargoPositionOffset() const override { return positionOffset; }
    engine::Vector3 CargoSize() const override { return cargoSize; }
    CraneLimitTriggerCombos* CargoTriggerCombos() const override { return triggerCombos.Get(); }
    std::string CargoKind() const override { return name; }
    engine::GameObject* CargoObject() override { return gameObject; }

    void Awake() override;

private:
    bool reportedNoLimitBox_ = false;
};
