/*
 * Places the body at its saved pose, detaches it from its parent after a delay, and offers
 * commands that record the pose and find the lamps by name. `pos` and `angle` are relative to the
 * parent, so SaveData has to run while the trailer still hangs on the truck; after Init the local
 * pose no longer refers to it.
 */
#include "vehicles/trailer.h"


#include "engine/core/reflection.h"
#include "engine/physics/rigidbody.h"

ENGINE_REGISTER(Trailer)
void Trailer::Reflect(engine::TypeBuilder<Trailer>& t) {
    t.Field("center", &Trailer::center)
        .Field("pos", &Trailer::pos)
        .Field("angle", &Trailer::angle)
        .Field("leftBackLight", &Trailer::leftBackLight)
        .Field("rightBackLight", &Trailer::rightBackLight)
        .Field("backRunLight", &Trailer::backRunLight)
        .Field("breakLight", &Trailer::breakLight)
        .Method("SetLeftBackLight", &Trailer::SetLeftBackLight)
        .Method("SetRightBackLight", &Trailer::SetRightBackLight)
        .Method("SetBackRunLight", &Trailer::SetBackRunLight)
        .Method("SetBreakLight", &Trailer::SetBreakLight)
        .Method("Connect", &Trailer::Connect)
        .Method("Init", &Trailer::Init)
        .Method("SearchLightObject", &Trailer::SearchLightObject)
        .Method("SaveData", &Trailer::SaveData);
}

void Trailer::Awake() {
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        if (center) body->SetCenterOfMass(center->LocalPosition());
        // Kinematic, so that physics forces do not pull the body away from its saved pose.
        body->SetIsKinematic(true);
    }
    transform->SetLocalPosition(pos);
    transform->SetLocalEulerAngles(angle);
    Invoke("Init", 0.5f);
}

// Keeps the world pose, so the trailer does not jump when it leaves its parent.
void Trailer::Init() { transform->SetParent(nullptr, true); }

void Trailer::SearchLightObject() {
    // Inactive nodes are included because a lamp may be switched off. If a name occurs twice the
    // later node wins, and a lamp that is not found keeps its earlier reference.
    for (engine::Transform* node : GetComponentsInChildren<engine::Transform>(true)) {
        const std::string& name = node->gameObject->Name();
        if (name == "LeftLight") leftBackLight = node->gameObject;
        else if (name == "RightLight") rightBackLight = node->gameObject;
        else if (name == "BackLight") backRunLight = node->gameObject;
        else if (name == "BreakLight") breakLight = node->gameObject;
    }
}

void Trailer::SaveData() {
    pos = transform->LocalPosition();
    angle = transform->LocalEulerAngles();
}
