#pragma once
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "vehicles/virtual_axis_registry.h"

// A pair of hold buttons (steering left and right) that ramps a virtual axis toward +1, -1 or 0
// at `responseSpeed` units per second; with both held the one pressed last wins.
class MobileButtonDirHandle : public engine::Behaviour {
    ENGINE_COMPONENT(MobileButtonDirHandle, engine::Behaviour)
public:
    std::string axisName = "Horizontal";
    float responseSpeed = 3;
    engine::Ref<engine::Button> addButton;
    engine::Ref<engine::Button> subButton;
    float nowValue = 0;
    bool isAdd = false;
    bool isSub = false;
    float lastDir = 1;

    void OnAddDown(engine::GameObject* pressed);
    void OnAddUp(engine::GameObject* pressed);
    void OnSubDown(engine::GameObject* pressed);
    void OnSubUp(engine::GameObject* pressed);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::unique_ptr<VirtualAxis> axis_;
};
