#pragma once
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

class AirplaneAudio;

// The plane's hit points and crash: hits on colliders under `uper` cost a point each (the ground,
// the player's other vehicles and tagged cargo cost nothing); at none left the plane burns for
// 2 s, explodes into debris with a sound and a camera shake, and 1 s later reports the crash to
// the level. It also splashes on water and silences the plane when the level ends.
class AirCraftState : public engine::Behaviour {
    ENGINE_COMPONENT(AirCraftState, engine::Behaviour)
public:
    enum class HelicoperState { Land = 0, Fly = 1, Destroying = 2, Destroy = 3 };

    int hp = 3;
    float maxHeight = 80;
    HelicoperState state = HelicoperState::Land;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::GameObject> fireEffct;
    engine::Ref<engine::GameObject> expoEffct;
    engine::Ref<engine::GameObject> waterEffect;
    std::vector<engine::Ref<engine::GameObject>> breakBodys;
    engine::Ref<engine::Transform> uper;
    engine::Ref<engine::Transform> center;
    engine::Ref<engine::Rigidbody> rigibody;
    int waterumber = 4;
    engine::Ref<AirplaneAudio> airplaneAudio;

    // Parameterless events: a hit on the upper body, and the explosion.
    std::vector<std::function<void()>> onHit;
    std::vector<std::function<void()>> onDestroy;

    bool IsIntact() const { return state == HelicoperState::Land || state == HelicoperState::Fly; }

    void OnHeilicopterHit();
    void OnHeilicopterDestroy();
    void ShowGameOver();
    void OnGameEnd();
    void HeightLimit();
    void CloseColliders();
    void OpenColliders();
    // The crash's second stage, 2 s after the fatal hit.
    void Explosion();

    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void StartCrash();
    void SetUpperColliders(bool enabled);
    static engine::GameObject* Spawn(const engine::Ref<engine::GameObject>& effect, engine::Vector3 position,
                                     engine::Quaternion rotation, engine::Transform* parent = nullptr);

    int gameEndedToken_ = 0;
};
