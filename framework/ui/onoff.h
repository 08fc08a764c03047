#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

// An on/off image pair that follows the toggle on the same object.
class ONOFF : public engine::Behaviour {
    ENGINE_COMPONENT(ONOFF, engine::Behaviour)
public:
    engine::Ref<engine::Image> on;
    engine::Ref<engine::Image> off;
    engine::Ref<engine::Toggle> toggle;

    void Start() override;
    void Update() override;
};
