/*
 * Searches by tag on each call and caches nothing, so callers keep the result.
 */
#include "vehicles/cameras/camera_finder.h"

#include "catalogue/sr_tags.h"
#include "engine/core/game_object.h"

SmoothFollow* FindZekoCamera() {
    engine::GameObject* rig = engine::GameObject::FindWithTag(SRTags::ZekoCamera);
    return rig ? rig->GetComponent<SmoothFollow>() : nullptr;
}
