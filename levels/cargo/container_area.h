#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "levels/cargo/cargo_box.h"
#include "vehicles/machines/cargo_links.h"
#include "vehicles/machines/disc_control.h"

// A target slot for a container. Filled by the spreader (or a forced mission start), it hides its
// highlight and tells its ancestors "ContainOK"; in the construction-crane free mode it also posts
// "FreshAreaContainArea", locks the placed container against being taken again and, once the
// spreader carries the next one, switches its own volumes off.
class ContainerArea : public engine::Behaviour, public ContainerAreaLink {
    ENGINE_COMPONENT(ContainerArea, engine::Behaviour)
public:
    static constexpr const char* kCraneModeKey = "Mode6";

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> goodsTemplate;
    bool autoAdd = true;
    bool isEmpty = true;
    engine::Ref<CargoBox> currentCargoBox;
    engine::Ref<engine::GameObject> view;
    bool sendMassage = true;
    bool usePreAdjust = false;
    engine::Ref<engine::Transform> adjustTrigger;
    bool isCraneMode = false;
    bool waitForDisableCollider = false;
    engine::Ref<DiscControl> discPivot;

    void SetFull(CargoBox* target, DiscControl* pivot);
    void Reset() override;
    void ToggleTriggerFlag(bool flag);
    void DoPreAdjust();

    bool IsEmptySlot() const override { return isEmpty; }
    engine::Transform* ContainerAnchor() const override { return container ? container->transform : nullptr; }
    void SetFull(CargoBoxLink* target, DiscControl* pivot) override;

    void Awake() override;
    void Update() override;
};
