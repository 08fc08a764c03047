#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

class ForkliftBox;
class ForkliftMode;
namespace JointItems {
class JointItem;
}

// The fork's snap volume. A box it touches is held by the fork: its body turns kinematic, slides
// onto `fixPosition` over a second and from then on rides with the fork (up, down, forward and
// back), pushing what it meets. It never sinks into what it stands on: with the fork below that,
// the box rests there. It is set down (its body dynamic again) when, after being lifted off, the
// tines go on down below where it rests, or when the fork, raised since the snap, is lowered all
// the way (the lift joint is the nearest joint above the volume). The area of the box's colour
// blinks while it is held. The volume rests `waitTime` seconds after each snap or release; it
// holds one box at a time.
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
    // Sets the held box down where it is, its body dynamic again.
    void SetisKinematicFalse();
    engine::GameObject* Held() const { return target.Get(); }

    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    ForkliftMode* Mode();
    // Height of what stands under `point` (the forklift and the held box left out), or false.
    bool SupportBelow(engine::Vector3 point, float& height) const;
    void Carry(float dt);
    bool modeLookedUp_ = false;
    // The held box's pose in the fix point's space when it was snapped, and how far the slide is.
    engine::Vector3 startOffset_;
    engine::Quaternion startTurn_;
    float slide_ = 0;
    // The box's height above what it stood on when snapped, and whether it has been lifted off.
    float restHeight_ = 0;
    bool lifted_ = false;
    // The fork's lift joint, and whether it has gone up since the snap.
    engine::Ref<JointItems::JointItem> lift_;
    bool liftLookedUp_ = false;
    bool raised_ = false;
};
