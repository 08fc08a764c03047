#include "vehicles/cameras/camera_finder.h"

#include "engine/core/game_object.h"

SmoothFollow* FindZekoCamera() {
    engine::GameObject* rig = engine::GameObject::FindWithTag("ZekoCamera");
    return rig ? rig->GetComponent<SmoothFollow>() : nullptr;
}
