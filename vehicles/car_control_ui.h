#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Shows one of a dashboard's control layouts, the one the player chose under "CtrlType".
class CarControlUI : public engine::Behaviour {
    ENGINE_COMPONENT(CarControlUI, engine::Behaviour)
public:
    static constexpr const char* kCtrlTypeKey = "CtrlType";

    std::vector<engine::Ref<engine::GameObject>> contrls;
    int nowId = 0;

    // Bus handler of "FreashCtrl".
    void FreashCtrl();
    void ChangeCtrl(int id);
    void ChangeTo1() { ChangeCtrl(0); }
    void ChangeTo2() { ChangeCtrl(1); }
    void ChangeTo3() { ChangeCtrl(2); }

    void Awake() override;
};
