#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Shows the construction-crane objects in the crane free mode and hides them in the career.
class SetModeUI : public engine::Behaviour {
    ENGINE_COMPONENT(SetModeUI, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::GameObject>> CraneModeobj;

    // "Mode1": all hidden; "Mode6": all shown; any other mode: left as they are.
    void SetMode();

    void Start() override;
};
