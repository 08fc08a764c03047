/*
 * Holds the character's parts and motion state. Update reads the axes, turns and moves the
 * character, then passes walk or stand to ChangeState, which fires the animator trigger only when
 * the state differs.
 */
#pragma once
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/physics/character_controller.h"

// A walking character on PlatformInput: "Vertical" walks along its facing, "Horizontal" turns it.
class Player : public engine::Behaviour {
    ENGINE_COMPONENT(Player, engine::Behaviour)
public:
    enum class State : int32_t { stand = 0, walk = 1 };

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CharacterController> controller;
    // Turned separately from the root, whose facing sets the walking direction.
    engine::Ref<engine::Transform> body;
    float speed = 6;
    float gravity = 20;
    State state = State::stand;
    engine::Vector3 moveDirection;

    void ChangeState(State next);

    void Update() override;
};
