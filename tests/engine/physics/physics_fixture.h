/*
 * Builds objects with a collider and, for boxes and balls, a Rigidbody, then advances the scene in
 * equal fixed steps. The makers return the object or body, so a test can adjust it further before
 * stepping.
 */
#pragma once
// Scene building blocks shared by the physics tests: ground, boxes, balls, on the stepped clock.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/scene_fixture.h"

namespace testing_support {

class PhysicsFixture : public SceneFixture {
protected:
    // In seconds: 50 steps make one second.
    static constexpr double kStep = 0.02;

    // A static box whose top face is at y = 0.
    engine::GameObject* MakeGround(float halfSize = 200, const std::string& name = "Ground") {
        engine::GameObject* ground = Create(name);
        ground->transform->SetPosition({0, -0.5f, 0});
        // The collider takes full extents, so the default 200 gives a 400 m square. With no
        // Rigidbody added, it stays static.
        ground->AddComponent<engine::BoxCollider>()->size = {2 * halfSize, 1, 2 * halfSize};
        return ground;
    }
    // The position is the box's centre: one 2 m high at y = 1 rests on the ground.
    engine::Rigidbody* MakeBox(engine::Vector3 position, engine::Vector3 size = {1, 1, 1}, float mass = 1,
                               const std::string& name = "Box") {
        engine::GameObject* box = Create(name);
        box->transform->SetPosition(position);
        box->AddComponent<engine::BoxCollider>()->size = size;
        auto* body = box->AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        return body;
    }
    engine::Rigidbody* MakeBall(engine::Vector3 position, float radius = 0.5f,
                                const std::string& name = "Ball") {
        engine::GameObject* ball = Create(name);
        ball->transform->SetPosition(position);
        ball->AddComponent<engine::SphereCollider>()->radius = radius;
        return ball->AddComponent<engine::Rigidbody>();
    }
    // Frames of one fixed step each.
    void StepPhysics(int steps) { Step(steps, kStep); }
    // Adding 0.5 before the cast rounds to the nearest step, so a quotient just under 25 still
    // gives 25.
    void StepPhysicsSeconds(double seconds) { StepPhysics(static_cast<int>(seconds / kStep + 0.5)); }
};

}  // namespace testing_support
