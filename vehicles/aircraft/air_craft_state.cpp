/*
 * Turns collisions into lost hit points and carries the plane through its crash. The fatal hit
 * calls StartCrash, which schedules Explosion; that hides the plane, fires onDestroy and scatters
 * debris, and the component's own onDestroy handler schedules the report to the level. The state
 * field guards the sequence, so it starts once from an intact plane. Sounds and the camera shake
 * hang on the same event lists that other code can add to.
 */
#include "vehicles/aircraft/air_craft_state.h"

#include "catalogue/sr_layers.h"
#include "catalogue/sr_tags.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "vehicles/aircraft/airplane_audio.h"
#include "vehicles/cameras/smooth_follow.h"
#include "vehicles/level_rule_link.h"

ENGINE_REGISTER(AirCraftState)
void AirCraftState::Reflect(engine::TypeBuilder<AirCraftState>& t) {
    t.Field("hp", &AirCraftState::hp)
        .Field("maxHeight", &AirCraftState::maxHeight)
        .Field("state", &AirCraftState::state)
        .Field("hitEffect", &AirCraftState::hitEffect)
        .Field("fireEffct", &AirCraftState::fireEffct)
        .Field("expoEffct", &AirCraftState::expoEffct)
        .Field("waterEffect", &AirCraftState::waterEffect)
        .Field("breakBodys", &AirCraftState::breakBodys)
        .Field("uper", &AirCraftState::uper)
        .Field("center", &AirCraftState::center)
        .Field("rigibody", &AirCraftState::rigibody)
        .Field("waterumber", &AirCraftState::waterumber)
        .Method("OnHeilicopterHit", &AirCraftState::OnHeilicopterHit)
        .Method("OnHeilicopterDestroy", &AirCraftState::OnHeilicopterDestroy)
        .Method("ShowGameOver", &AirCraftState::ShowGameOver)
        .Method("OnGameEnd", &AirCraftState::OnGameEnd)
        .Method("HeightLimit", &AirCraftState::HeightLimit)
        .Method("CloseColliders", &AirCraftState::CloseColliders)
        .Method("OpenColliders", &AirCraftState::OpenColliders)
        .Method("Explosion", &AirCraftState::Explosion);
}

namespace {

constexpr float kFireSeconds = 2;
constexpr float kReportSeconds = 1;
constexpr float kDebrisMass = 2000;

// Judges the other object by its layer first, so anything on the ground layer is free of damage
// whatever its tag.
bool IsHarmless(const engine::GameObject* other) {
    if (other->Layer() == SRLayers::Ground()) return true;
    return other->CompareTag(SRTags::Player) || other->CompareTag(SRTags::ForkliftBox) || other->CompareTag(SRTags::TruckBody);
}

}  // namespace

void AirCraftState::Start() {
    airplaneAudio = GetComponent<AirplaneAudio>();
    // The component subscribes to its own events, so its sound and shake run in list order along
    // with handlers added by others.
    onHit.push_back([this] { OnHeilicopterHit(); });
    onDestroy.push_back([this] { OnHeilicopterDestroy(); });
    if (LevelRuleLink* rule = LevelRuleLink::Current())
        gameEndedToken_ = rule->AddGameEndedHandler(this, [this] { OnGameEnd(); });
}

void AirCraftState::OnDestroy() {
    // The handler captures this, so it has to be removed before the component goes away. A token
    // of 0 means that nothing was registered.
    if (LevelRuleLink* rule = LevelRuleLink::Current(); rule && gameEndedToken_) rule->RemoveGameEndedHandler(gameEndedToken_);
    gameEndedToken_ = 0;
}

engine::GameObject* AirCraftState::Spawn(const engine::Ref<engine::GameObject>& effect, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Transform* parent) {
    // An unset effect is simply skipped, which makes the effect fields optional.
    if (!effect) return nullptr;
    engine::GameObject* copy = engine::Instantiate(effect.Get());
    copy->transform->SetPositionAndRotation(position, rotation);
    // Placed in the world before parenting, and the true argument keeps that placement under the
    // new parent.
    if (parent) copy->transform->SetParent(parent, true);
    if (!copy->ActiveSelf()) copy->SetActive(true);
    return copy;
}

void AirCraftState::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || IsHarmless(collision.gameObject)) return;
    if (collision.contacts.empty()) return;
    // Only the first contact is examined: it decides whether the upper body was struck and where
    // the hit effect appears.
    engine::Collider* own = collision.contacts.front().thisCollider;
    if (!uper || !own || !own->transform->IsChildOf(uper.Get())) return;
    Spawn(hitEffect, collision.contacts.front().point, engine::Quaternion::Identity());
    // Iterates over a copy, so a handler may add to or clear the list while it runs.
    for (auto& handler : std::vector<std::function<void()>>(onHit)) handler();
    hp -= 1;
    // With the default 3 points the third hit starts the crash. Later hits still fire onHit and
    // push hp below 0, but the state check keeps them from starting a second crash.
    if (hp <= 0 && IsIntact()) StartCrash();
}

void AirCraftState::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject->Layer() != SRLayers::Water()) return;
    // waterumber is a budget of splashes, used up by one per entry into water; at 0 further
    // entries are ignored.
    if (!waterEffect || waterumber <= 0) return;
    waterumber -= 1;
    Spawn(waterEffect, transform->Position(), engine::Quaternion::Identity());
    engine::Log::Info("------------Enter water", this);
}

void AirCraftState::StartCrash() {
    state = HelicoperState::Destroying;
    if (center) Spawn(fireEffct, center->Position(), center->Rotation(), center.Get());
    // Explosion is called by name here, as ShowGameOver is below, so renaming either method means
    // changing its string too.
    Invoke("Explosion", kFireSeconds);
}

void AirCraftState::Explosion() {
    state = HelicoperState::Destroy;
    // The debris takes the pieces' placement before the plane shrinks to nothing.
    struct Placement {
        engine::Ref<engine::GameObject> piece;
        engine::Vector3 position, scale;
        engine::Quaternion rotation;
    };
    // World scale is recorded because the pieces may sit under scaled parents.
    std::vector<Placement> pieces;
    for (const auto& piece : breakBodys)
        if (piece)
            pieces.push_back({piece, piece->transform->Position(), piece->transform->LossyScale(),
                              piece->transform->Rotation()});
    // Hides the plane at once, while the object stays active for the handlers below; it is
    // deactivated only at the end.
    transform->SetLocalScale(engine::Vector3::Zero());
    if (center) Spawn(expoEffct, center->Position(), center->Rotation());
    for (auto& handler : std::vector<std::function<void()>>(onDestroy)) handler();
    for (const Placement& placement : pieces) {
        engine::GameObject* debris = Spawn(placement.piece, placement.position, placement.rotation);
        debris->SetName("Debris");
        // The debris is spawned without a parent, so the recorded world scale can be set as its
        // local scale.
        debris->transform->SetLocalScale(placement.scale);
        debris->AddComponent<engine::Rigidbody>()->SetMass(kDebrisMass);
        // A mesh collider has to be convex to collide on a moving, non-kinematic body.
        debris->AddComponent<engine::MeshCollider>()->convex = true;
    }
    gameObject->SetActive(false);
}

void AirCraftState::OnHeilicopterHit() { engine::AudioManager::PlaySound3DAtTransform("BodyHit", transform); }

void AirCraftState::OnHeilicopterDestroy() {
    engine::AudioManager::PlaySound3DAtTransform("Explo", transform);
    // Both the level and its follow camera are optional; without them only the shake is left out,
    // and the report is still scheduled.
    if (LevelRuleLink* rule = LevelRuleLink::Current(); rule && rule->RuleFollowCamera())
        rule->RuleFollowCamera()->ShakeCamera(1, 10, 30, 90, false);
    Invoke("ShowGameOver", kReportSeconds);
}

void AirCraftState::ShowGameOver() {
    if (LevelRuleLink* rule = LevelRuleLink::Current()) rule->CarDead();
    else engine::Log::Warning("AirCraftState: no level to report the crash to", this);
}

void AirCraftState::OnGameEnd() {
    if (!airplaneAudio) return;
    airplaneAudio->m_AdvancedSetttings.engineMasterVolume = 0;
    airplaneAudio->m_AdvancedSetttings.windMasterVolume = 0;
    airplaneAudio->SilenceSources();
}

// Acts only at the moment it is called, so holding the ceiling takes repeated calls. At height 85
// with a limit of 80, the plane is put back to 80 and loses its vertical speed, since otherwise it
// would go on climbing; horizontal motion is kept.
void AirCraftState::HeightLimit() {
    if (transform->Position().y <= maxHeight) return;
    if (rigibody) {
        engine::Vector3 velocity = rigibody->Velocity();
        velocity.y = 0;
        rigibody->SetVelocity(velocity);
    }
    engine::Vector3 at = transform->Position();
    transform->SetPosition({at.x, maxHeight, at.z});
}

void AirCraftState::SetUpperColliders(bool enabled) {
    if (!uper) return;
    for (engine::Collider* collider : uper->gameObject->GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(enabled);
}

void AirCraftState::CloseColliders() { SetUpperColliders(false); }
void AirCraftState::OpenColliders() { SetUpperColliders(true); }
