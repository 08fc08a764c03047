/*
 * Holds one box at a time on the fork, with `target` set for as long as it is held. A trigger
 * entry snaps the box and records its pose relative to the fix point; each physics step then moves
 * the body from that pose towards the fix point and decides whether the box has been set down.
 * Releasing makes the body dynamic, clears the box's flag and stops the area's highlight. A
 * separate timer, run by Update, closes the volume for a while after a snap or release.
 */
#include "levels/forklift/forklift_good_position_fix.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "levels/forklift/forklift_box.h"
#include "levels/forklift/forklift_box_area.h"
#include "levels/forklift/forklift_mode.h"
#include "vehicles/machines/joint_item.h"

ENGINE_REGISTER(ForkliftGoodPositionFix)
void ForkliftGoodPositionFix::Reflect(engine::TypeBuilder<ForkliftGoodPositionFix>& t) {
    t.Field("AreaColor", &ForkliftGoodPositionFix::AreaColor)
        .Field("fixPosition", &ForkliftGoodPositionFix::fixPosition)
        .Field("canUse", &ForkliftGoodPositionFix::canUse)
        .Field("waitTime", &ForkliftGoodPositionFix::waitTime)
        .Field("times", &ForkliftGoodPositionFix::times)
        .Method("SetisKinematicFalse", &ForkliftGoodPositionFix::SetisKinematicFalse);
}

namespace {

constexpr float kSlideSeconds = 1;
// The fork has lifted a box once it holds it this far above where it stood, and sets it down once
// it goes this far below that again.
constexpr float kLiftOff = 0.03f;
// Together with the lift-off distance this leaves a band in which small movements of the fork
// neither lift nor release the box.
constexpr float kSetDown = 0.03f;
// The fork counts as raised above this percent of its range, and as lowered all the way below
// the other.
constexpr float kRaisedPercent = 3;
// The gap between the two percents keeps a wavering fork from releasing: 3.5 counts as raised, 1
// changes nothing, and 0.4 after that sets the box down.
constexpr float kLoweredPercent = 0.5f;
// The support of a held box is looked for from this far above it (the tines may be lower than
// the ground it stands on) down to this far below.
constexpr float kSupportAbove = 1;
// Measured from the raised start of the ray, so it ends 4 - 1 = 3 below the point.
constexpr float kSupportReach = 4;

}  // namespace

// Searches the scene once, even when nothing is found; without a mode the highlights are skipped.
ForkliftMode* ForkliftGoodPositionFix::Mode() {
    if (!modeLookedUp_) {
        modeLookedUp_ = true;
        forkliftMode = engine::FindObjectOfType<ForkliftMode>();
    }
    return forkliftMode.Get();
}

// The pause also runs out while a box is held. It is then `target`, not canUse, that keeps
// OnTriggerEnter from taking a second box.
void ForkliftGoodPositionFix::Update() {
    if (canUse) return;
    times -= engine::Time::deltaTime;
    if (times <= 0) {
        canUse = true;
        times = waitTime;
    }
}

void ForkliftGoodPositionFix::FixedUpdate() { Carry(engine::Time::deltaTime); }

bool ForkliftGoodPositionFix::SupportBelow(engine::Vector3 point, float& height) const {
    engine::Rigidbody* held = target ? target->GetComponent<engine::Rigidbody>() : nullptr;
    const engine::Transform* forklift = transform->Root();
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(point + engine::Vector3(0, kSupportAbove, 0), engine::Vector3::Down(), kSupportReach, engine::Physics::kDefaultRaycastLayers,
                                     engine::QueryTriggerInteraction::Ignore)) {
        if (!hit.collider || (held && hit.collider->AttachedRigidbody() == held)) continue;
        // Everything under the forklift's root is skipped, so the tines carrying the box do not
        // pass for ground.
        if (hit.collider->transform->IsChildOf(forklift)) continue;
        height = hit.point.y;
        return true;
    }
    return false;
}

void ForkliftGoodPositionFix::Carry(float dt) {
    engine::GameObject* box = target.Get();
    if (!box) return;
    auto* body = box->GetComponent<engine::Rigidbody>();
    // Frozen onto an area meanwhile: nothing left to hold.
    if (!body || !fixPosition) {
        target = nullptr;
        return;
    }
    if (!liftLookedUp_) {
        liftLookedUp_ = true;
        lift_ = GetComponentInParent<JointItems::JointItem>();
    }
    if (JointItems::JointItem* lift = lift_.Get()) {
        const float percent = lift->GetPercentValue();
        if (percent > kRaisedPercent) {
            raised_ = true;
        } else if (raised_ && percent < kLoweredPercent) {
            SetisKinematicFalse();
            return;
        }
    }
    // Grows from 0 to 1 and stays there: with steps of 0.02 seconds the slide takes 50 of them.
    slide_ = std::min(1.0f, slide_ + dt / kSlideSeconds);
    const float t = engine::Mathf::SmoothStep(0, 1, slide_);
    // The blend is done in the fix point's space, so the box follows a moving fork during the
    // slide as well as after it.
    engine::Vector3 position = fixPosition->TransformPoint(engine::Vector3::Lerp(startOffset_, engine::Vector3::Zero(), t));
    const engine::Quaternion rotation =
        fixPosition->Rotation() * engine::Quaternion::Slerp(startTurn_, engine::Quaternion::Identity(), t);
    float ground = 0;
    if (SupportBelow(position, ground)) {
        // The height at which the box just stands on its support. With ground 0 and restHeight_
        // 0.5, a position above 0.53 counts as lifted, one from 0.47 up to 0.5 is held at 0.5, and
        // one below 0.47 releases a box that was lifted before.
        const float resting = ground + restHeight_;
        if (position.y > resting + kLiftOff) {
            // Until this is set, a fix point lower than the standing box only clamps it, so a
            // fresh snap is not undone at once.
            lifted_ = true;
        } else if (position.y < resting) {
            // The tines go on down under a box that stands on something again: it is set down.
            if (lifted_ && position.y < resting - kSetDown) {
                // Returns without moving the body, so the box is released from its last pose and
                // not from inside its support.
                SetisKinematicFalse();
                return;
            }
            position.y = resting;
        }
    }
    body->MovePosition(position);
    body->MoveRotation(rotation);
}

void ForkliftGoodPositionFix::OnTriggerEnter(engine::Collider* other) {
    if (target || !canUse || !other->gameObject->CompareTag(ForkliftBox::kTag)) return;
    auto* box = other->gameObject->GetComponent<ForkliftBox>();
    // The flag lives on the box, so a box held by another such volume is refused here too.
    if (!box || box->isOnForklift) return;
    forkliftBox = box;
    SetStored(box->gameObject);
    canUse = false;
    if (ForkliftMode* mode = Mode())
        if (ForkliftBoxArea* area = mode->AreaOfColour(box->id)) area->StartHighlight();
}

void ForkliftGoodPositionFix::OnTriggerExit(engine::Collider* other) {
    if (target && other->gameObject == target.Get()) {
        SetisKinematicFalse();
        return;
    }
    if (!canUse || !other->gameObject->CompareTag(ForkliftBox::kTag)) return;
    SetUnStored(other->gameObject);
}

void ForkliftGoodPositionFix::SetStored(engine::GameObject* box) {
    auto* body = box->GetComponent<engine::Rigidbody>();
    if (body) {
        body->SetVelocity(engine::Vector3::Zero());
        body->SetAngularVelocity(engine::Vector3::Zero());
        body->SetIsKinematic(true);
    }
    // Must be set before SupportBelow runs, which uses it to leave out the box's own colliders;
    // the ray starts above the box and could otherwise find the box itself.
    target = box;
    const engine::Vector3 at = box->transform->Position();
    if (fixPosition) {
        // Offset and turn are relative to the fix point, so at slide 0 Carry arrives at the pose
        // the box already has and the snap starts without a jump.
        startOffset_ = fixPosition->InverseTransformPoint(at);
        startTurn_ = engine::Quaternion::Inverse(fixPosition->Rotation()) * box->transform->Rotation();
    }
    slide_ = 0;
    lifted_ = false;
    raised_ = false;
    float ground = 0;
    // A box at height 0.5 over ground 0 gives 0.5; with no support found it is 0.
    restHeight_ = SupportBelow(at, ground) ? at.y - ground : 0;
    if (auto* held = box->GetComponent<ForkliftBox>()) held->isOnForklift = true;
}

void ForkliftGoodPositionFix::SetisKinematicFalse() {
    engine::GameObject* box = target.Get();
    if (!box) return;
    // Cleared before the body changes, so a second call during or after the release returns early.
    target = nullptr;
    if (auto* body = box->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
    SetUnStored(box);
    // Refilled so that the pause after a release lasts the full waitTime, even if the one from the
    // snap was partly used up.
    times = waitTime;
}

void ForkliftGoodPositionFix::SetUnStored(engine::GameObject* box) {
    if (auto* held = box->GetComponent<ForkliftBox>()) held->isOnForklift = false;
    canUse = false;
    if (ForkliftMode* mode = Mode(); mode && forkliftBox)
        if (ForkliftBoxArea* area = mode->AreaOfColour(forkliftBox->id)) area->StopHighlight();
    // Cleared last, as the colour of the area to stop blinking is read from it just above.
    forkliftBox = nullptr;
}
