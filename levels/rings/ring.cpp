/*
 * Handles a ring's life from its start to the player's pass. Start lists the ring's transform in
 * the mission's `mainTarget`, and the trigger callback takes it out again before destroying the
 * ring. The pass effect is a separate object with its own short tween, so it outlives the ring.
 */
#include "levels/rings/ring.h"

#include <algorithm>

#include "catalogue/sr_tags.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "levels/car_park_game_rule.h"
#include "levels/ui/minimap/mini_map_point.h"

ENGINE_REGISTER(Ring)
void Ring::Reflect(engine::TypeBuilder<Ring>& t) {
    t.Field("eatEffect", &Ring::eatEffect)
        .Field("eatSound", &Ring::eatSound)
        .Field("playerObj", &Ring::playerObj)
        .Field("target", &Ring::target)
        .Field("EnterSendMassage", &Ring::EnterSendMassage)
        .Field("useArrow", &Ring::useArrow)
        .Field("doOnce", &Ring::doOnce)
        .Method("SendEnterMessage", &Ring::SendEnterMessage);
}

ENGINE_REGISTER(RingEffectAnim)
void RingEffectAnim::Reflect(engine::TypeBuilder<RingEffectAnim>&) {}

namespace {

// Null when there is no game rule or it has no mission; callers then skip the arrow's list.
InGameMission* Mission() {
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    return rule ? rule->ingameMission.Get() : nullptr;
}

}  // namespace

void Ring::Start() {
    if (!useArrow) return;
    if (InGameMission* mission = Mission()) mission->mainTarget.emplace_back(transform);
}

void Ring::GetTarget(engine::SplinePath* road, float tf) {
    if (!road) return;
    for (const auto& point : road->ControlPoints())
        if (point && point->RelativePosition() >= tf) {
            target = point;
            return;
        }
}

void Ring::SendEnterMessage() { gameObject->SendMessageUpwards(EnterSendMassage, engine::Variant(playerObj.Get())); }

void Ring::OnTriggerEnter(engine::Collider* other) {
    if (!other || !doOnce) return;
    // The tag is tested on the root, so any collider of the vehicle, such as a wheel's, can set
    // the ring off.
    engine::GameObject* root = other->transform->Root()->gameObject;
    if (!root->CompareTag(SRTags::Player)) return;
    // Cleared before anything else happens, so a second collider of the same vehicle cannot count
    // the ring again.
    doOnce = false;
    if (eatEffect) {
        engine::GameObject* effect = engine::Instantiate(eatEffect.Get());
        effect->transform->SetPositionAndRotation(transform->Position(), transform->Rotation());
    }
    // Must be set before the message goes out, because `SendEnterMessage` passes it as the
    // argument.
    playerObj = root;
    SendEnterMessage();
    engine::AudioManager::PlaySound(eatSound, 1);
    if (useArrow)
        if (InGameMission* mission = Mission())
            std::erase_if(mission->mainTarget, [this](const engine::Ref<engine::Transform>& t) { return t.Get() == transform; });
    if (auto* point = GetComponent<MiniMapPoint>()) point->RemoveMapPoint();
    engine::Destroy(gameObject);
}

void RingEffectAnim::Start() {
    // A checked reference is captured, so the callback does nothing if the object was already
    // destroyed some other way.
    engine::Ref<engine::GameObject> self(gameObject);
    engine::Tweens::Scale(transform, engine::Vector3::Zero(), 0.2f).OnComplete([self] {
        if (self) engine::Destroy(self.Get());
    });
}
