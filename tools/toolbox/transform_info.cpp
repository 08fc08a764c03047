/*
 * Copies a transform's world position and Euler angles into a record and writes them back; a null
 * transform is skipped.
 */
#include "tools/toolbox/transform_info.h"

#include "engine/core/transform.h"

void TransformInfo::SaveInfo(const engine::Transform* transform) {
    if (!transform) return;
    position = transform->Position();
    rotation = transform->EulerAngles();
}

void TransformInfo::LoadInfo(engine::Transform* transform) const {
    if (!transform) return;
    transform->SetPosition(position);
    transform->SetEulerAngles(rotation);
}
