#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

// A trailer or detachable truck body: it starts at its saved pose on the truck, goes to the scene
// root half a second later, and lends its lamps to the truck that pulls it.
class Trailer : public engine::Behaviour {
    ENGINE_COMPONENT(Trailer, engine::Behaviour)
public:
    engine::Ref<engine::Transform> center;
    engine::Vector3 pos;
    engine::Vector3 angle;
    engine::Ref<engine::GameObject> leftBackLight;
    engine::Ref<engine::GameObject> rightBackLight;
    engine::Ref<engine::GameObject> backRunLight;
    engine::Ref<engine::GameObject> breakLight;

    void SetLeftBackLight(bool active) { SetLamp(leftBackLight, active); }
    void SetRightBackLight(bool active) { SetLamp(rightBackLight, active); }
    void SetBackRunLight(bool active) { SetLamp(backRunLight, active); }
    void SetBreakLight(bool active) { SetLamp(breakLight, active); }
    void Connect() {}
    void Init();
    // Authoring commands.
    void SearchLightObject();
    void SaveData();

    void Awake() override;

private:
    static void SetLamp(const engine::Ref<engine::GameObject>& lamp, bool active) {
        if (lamp) lamp->SetActive(active);
    }
};
