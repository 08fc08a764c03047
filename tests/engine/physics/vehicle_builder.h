#pragma once
// Cars and trucks for the wheel and vehicle tests: a body box on a root with a Rigidbody, and
// wheel colliders on child objects, two per axle.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace testing_support {

struct VehicleSpec {
    std::string name = "Car";
    engine::Vector3 position;
    float mass = 1500;
    engine::Vector3 bodySize{1.8f, 0.8f, 4.2f};
    float bodyY = 0.2f;                     // the body box's centre above the root
    std::vector<float> axles{1.3f, -1.3f};  // z of each axle
    float track = 1.6f;
    float wheelY = -0.1f;  // the suspension tops
    float wheelRadius = 0.34f;
    float wheelMass = 20;
    float suspension = 0.25f;
    float spring = 35000;
    float damper = 4500;
    float forceAppPointDistance = 0;
    bool hasCenterOfMass = false;
    engine::Vector3 centerOfMass;
};

struct Vehicle {
    engine::GameObject* root = nullptr;
    engine::Rigidbody* body = nullptr;
    std::vector<engine::WheelCollider*> wheels;  // left then right, front axle first
};

inline Vehicle BuildVehicle(const VehicleSpec& spec) {
    using namespace engine;
    Vehicle v;
    v.root = GameObject::Create(spec.name);
    v.root->transform->SetPosition(spec.position);
    GameObject* shell = GameObject::Create(spec.name + "Body");
    shell->transform->SetParent(v.root->transform, false);
    shell->transform->SetLocalPosition({0, spec.bodyY, 0});
    shell->AddComponent<BoxCollider>()->size = spec.bodySize;
    int index = 0;
    for (float z : spec.axles) {
        for (float side : {-0.5f, 0.5f}) {
            GameObject* holder = GameObject::Create(spec.name + "Wheel" + std::to_string(index++));
            holder->transform->SetParent(v.root->transform, false);
            holder->transform->SetLocalPosition({side * spec.track, spec.wheelY, z});
            auto* wheel = holder->AddComponent<WheelCollider>();
            wheel->radius = spec.wheelRadius;
            wheel->mass = spec.wheelMass;
            wheel->suspensionDistance = spec.suspension;
            wheel->suspensionSpring = {spec.spring, spec.damper, 0.5f};
            wheel->forceAppPointDistance = spec.forceAppPointDistance;
            v.wheels.push_back(wheel);
        }
    }
    v.body = v.root->AddComponent<Rigidbody>();
    v.body->SetMass(spec.mass);
    if (spec.hasCenterOfMass) v.body->SetCenterOfMass(spec.centerOfMass);
    return v;
}

// Where the root rests with its wheels at the target position, over ground at y = 0.
inline float RestingHeight(const VehicleSpec& spec) {
    return -spec.wheelY + spec.suspension * 0.5f + spec.wheelRadius;
}

}  // namespace testing_support
