#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/camera_visibility.h"
#include "engine/render/projector.h"

// A street lamp's light pool (`light`) that is on only while the lamp is in a camera's view. The
// lamp is the renderer on its object, or else the first one below it.
class LampCull : public engine::Behaviour, public engine::VisibilityListener {
    ENGINE_COMPONENT(LampCull, engine::Behaviour)
public:
    engine::Ref<engine::Projector> light;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};
