#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

namespace engine {

// A projector's settings: a frustum (perspective, or orthographic with `orthographicSize` as half
// its height) along the transform's +z that casts `material` onto what lies in it, such as a blob
// shadow. It holds the parameters game code sets and reads; the renderer draws no projection
// yet, so content pairs it with a visible decal where the look matters.
class Projector : public Behaviour {
    ENGINE_COMPONENT(Projector, Behaviour)
public:
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    float fieldOfView = 60;  // degrees, vertical
    float aspectRatio = 1;
    bool orthographic = false;
    float orthographicSize = 10;
    int ignoreLayers = 0;  // layer mask bits left out
    Ref<Material> material;
};

}  // namespace engine
