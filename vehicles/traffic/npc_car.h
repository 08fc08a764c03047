#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/spline/spline_path.h"

enum class NpcCarState { run = 0, hit = 1, pause = 2 };

// A traffic car: drives from control point to control point of the city roads by setting its
// pose (its body sleeps), hugs the ground, slows for obstacles its probe sees, stands still for a
// while after hitting a car or the player, takes a random continuation at a road's end, and
// removes itself when it leaves the player's zone ("CarMainTrigger"). A car whose road gives it
// nowhere to go logs once and stops.
class NpcCar : public engine::Behaviour {
    ENGINE_COMPONENT(NpcCar, engine::Behaviour)
public:
    engine::Ref<engine::SplineControlPoint> target;
    engine::Ref<engine::Transform> ray;
    float rayDistance = 0.5f;
    float speed = 5;
    float hitSleepTime = 5;
    int groundLayer = 0;
    int barrierLayer = 0;
    NpcCarState state = NpcCarState::run;
    float nowSpeed = 0;
    std::vector<engine::Ref<engine::Transform>> wheels;

    void Run();
    bool DetectBarrier();
    bool DetectReachTarget();
    void ChangeToRun() { state = NpcCarState::run; }
    void Pause() {}
    void Hit() {}

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    // No target to drive to: the car stops for good (logged once).
    void StopLost(const char* why);

    engine::Ref<engine::Rigidbody> body_;
};
