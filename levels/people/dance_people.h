#pragma once
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

// A walking passenger: follows a path of points on foot, turning toward the next point at a
// bounded rate, keeping its feet on the ground half a second ahead, and at the end either vanishes
// into the bus (a boarding path) or settles on its spot (an alighting path). Its animator plays
// "IdleStand", "IdleWalk", "UphillWalk" and "HandUp".
class DancePeople : public engine::Behaviour {
    ENGINE_COMPONENT(DancePeople, engine::Behaviour)
public:
    static constexpr float kTurnDegreesPerSecond = 300;
    static constexpr float kArriveDistance = 0.5f;
    static constexpr float kSettleSeconds = 0.3f;

    std::vector<engine::Ref<engine::Transform>> walkPoints;
    int nowPoint = 0;
    bool walkToTarget = false;
    std::string name;  // the template's name: "Persons/" + name makes an identical figure
    float walkUpSpeed = 0.5f;
    engine::Vector3 newTargetPosition;
    engine::Vector3 forwardTargetPoisiton;
    float detectAdvanceTime = 0.5f;
    engine::Vector3 currentDistanceVector;
    int groundLayer = -1;
    int groundDetectOffset = 1;
    bool isGetOn = true;
    bool isOver = false;
    float walkForwardSpeed = 1;
    float tranlateSpeed = 1;
    std::vector<std::string> helloAudio;
    std::vector<std::string> byeAudio;
    engine::Ref<engine::Animator> animator;

    void WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points);
    void PlayStand();
    void PlayStand(float crossFadeTime);
    void PlayWalk();
    void SetSpeed();
    void HandUp();
    void PlayByeAudio();
    void FreshName();
    engine::Vector3 GetGroundPosition(engine::Vector3 point) const;

    void Awake() override;
    void Update() override;

private:
    void CrossFade(const char* state, float seconds);
    void Arrive();
};
