#pragma once
// Parking bays and park markers built in code for the bay and parking-node tests.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "levels/park/park_area.h"

namespace park_test {

struct BayShape {
    float width = 3;    // inside the two long sides
    float length = 5;   // inside the front and back sides
    bool withSides = true;
};

inline engine::GameObject* Volume(const std::string& name, engine::Transform* parent, engine::Vector3 local,
                                  engine::Vector3 size) {
    auto* object = engine::GameObject::Create(name);
    object->transform->SetParent(parent, false);
    object->transform->SetLocalPosition(local);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return object;
}

// A bay at `position` facing +z: a centre volume and four side volumes one unit thick around it.
inline ParkArea* MakeBay(const std::string& name, engine::Vector3 position, BayShape shape = {}) {
    auto* bay = engine::GameObject::Create(name);
    bay->transform->SetPosition(position);
    auto* area = bay->AddComponent<ParkArea>();
    area->center = Volume("center", bay->transform, {0, 1, 0}, {shape.width, 2, shape.length})->AddComponent<ParkTriger>();
    if (shape.withSides) {
        float x = shape.width * 0.5f + 0.5f, z = shape.length * 0.5f + 0.5f;
        engine::Vector3 longSide{1, 2, shape.length + 2}, shortSide{shape.width + 2, 2, 1};
        area->Sides = {Volume("SideLeft", bay->transform, {-x, 1, 0}, longSide)->AddComponent<ParkTriger>(),
                       Volume("SideRight", bay->transform, {x, 1, 0}, longSide)->AddComponent<ParkTriger>(),
                       Volume("SideFront", bay->transform, {0, 1, z}, shortSide)->AddComponent<ParkTriger>(),
                       Volume("SideBack", bay->transform, {0, 1, -z}, shortSide)->AddComponent<ParkTriger>()};
    }
    return area;
}

// Stands for the bay's success receivers (the parking event, the hitch, the bus stop): counts the
// "ParkOK" messages and keeps the last marker sent.
class ParkOkProbe : public engine::Behaviour {
    ENGINE_COMPONENT(ParkOkProbe, engine::Behaviour)
public:
    int calls = 0;
    engine::Ref<engine::GameObject> last;
    void ParkOK(engine::GameObject* marker) {
        ++calls;
        last = marker;
    }
};

// A floating vehicle stand-in: a body without gravity on its root and a 1 x 0.5 x 2 park marker.
struct Marker {
    engine::GameObject* root = nullptr;
    engine::GameObject* cube = nullptr;
    engine::Rigidbody* body = nullptr;

    void Place(engine::Vector3 position, float headingDegrees = 0) const {
        root->transform->SetPositionAndRotation(position, engine::Quaternion::Euler({0, headingDegrees, 0}));
    }
};

inline Marker MakeMarker(const std::string& name, engine::Vector3 position, float headingDegrees = 0) {
    Marker marker;
    marker.root = engine::GameObject::Create(name);
    marker.body = marker.root->AddComponent<engine::Rigidbody>();
    marker.body->SetUseGravity(false);
    marker.cube = engine::GameObject::Create("ParkCube");
    marker.cube->transform->SetParent(marker.root->transform, false);
    marker.cube->transform->SetLocalPosition({0, 1, 0});
    marker.cube->AddComponent<engine::BoxCollider>()->size = {1, 0.5f, 2};
    marker.Place(position, headingDegrees);
    return marker;
}

}  // namespace park_test
