#include "levels/forklift/forklift_good_position_fix.h"

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "levels/forklift/forklift_box.h"
#include "levels/forklift/forklift_box_area.h"
#include "levels/forklift/forklift_mode.h"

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
constexpr float kHoldSeconds = 0.5f;

}  // namespace

ForkliftMode* ForkliftGoodPositionFix::Mode() {
    if (!modeLookedUp_) {
        modeLookedUp_ = true;
        forkliftMode = engine::FindObjectOfType<ForkliftMode>();
    }
    return forkliftMode.Get();
}

void ForkliftGoodPositionFix::Update() {
    if (canUse) return;
    times -= engine::Time::deltaTime;
    if (times <= 0) {
        canUse = true;
        times = waitTime;
    }
}

void ForkliftGoodPositionFix::OnTriggerEnter(engine::Collider* other) {
    if (!canUse || !other->gameObject->CompareTag(ForkliftBox::kTag)) return;
    auto* box = other->gameObject->GetComponent<ForkliftBox>();
    if (!box || box->isOnForklift) return;
    forkliftBox = box;
    SetStored(box->gameObject);
    canUse = false;
    if (ForkliftMode* mode = Mode())
        if (ForkliftBoxArea* area = mode->AreaOfColour(box->id)) area->StartHighlight();
}

void ForkliftGoodPositionFix::OnTriggerExit(engine::Collider* other) {
    if (!canUse || !other->gameObject->CompareTag(ForkliftBox::kTag)) return;
    SetUnStored(other->gameObject);
}

void ForkliftGoodPositionFix::SetStored(engine::GameObject* box) {
    if (fixPosition) {
        engine::Tweens::Move(box->transform, fixPosition->Position(), kSlideSeconds);
        engine::Tweens::Rotate(box->transform, fixPosition->EulerAngles(), kSlideSeconds);
    }
    if (auto* body = box->GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(engine::Vector3::Zero());
        body->SetAngularVelocity(engine::Vector3::Zero());
        body->SetIsKinematic(true);
    }
    target = box;
    Invoke("SetisKinematicFalse", kHoldSeconds);
    if (auto* held = box->GetComponent<ForkliftBox>()) held->isOnForklift = true;
}

void ForkliftGoodPositionFix::SetisKinematicFalse() {
    if (!target) return;
    if (auto* body = target->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
    target = nullptr;
}

void ForkliftGoodPositionFix::SetUnStored(engine::GameObject* box) {
    if (auto* held = box->GetComponent<ForkliftBox>()) held->isOnForklift = false;
    canUse = false;
    if (ForkliftMode* mode = Mode(); mode && forkliftBox)
        if (ForkliftBoxArea* area = mode->AreaOfColour(forkliftBox->id)) area->StopHighlight();
    forkliftBox = nullptr;
}
