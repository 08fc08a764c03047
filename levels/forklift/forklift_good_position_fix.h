#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"

class ForkliftBox;
class ForkliftMode;

// The fork's snap volume: a box it touches slides onto `fixPosition` over a second (held still for
// the first half), and the area of the box's colour starts blinking; the volume then rests for
// `waitTime` seconds before it snaps or releases again.
class ForkliftGoodPositionFix : public engine::Behaviour {
    ENGINE_COMPONENT(ForkliftGoodPositionFix, engine::Behaviour)
public:
    engine::Color AreaColor{0, 1, 0, 1};
    engine::Ref<engine::Transform> fixPosition;
    bool canUse = true;
    float waitTime = 1;
    float times = 1;
    engine::Ref<ForkliftBox> forkliftBox;
    engine::Ref<ForkliftMode> forkliftMode;
    engine::Ref<engine::GameObject> target;

    void SetStored(engine::GameObject* box);
    void SetUnStored(engine::GameObject* box);
    void SetisKinematicFalse();

    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    ForkliftMode* Mode();
    bool modeLookedUp_ = false;
};
