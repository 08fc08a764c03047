#pragma once
#include "engine/core/behaviour.h"

// Puts its vehicle on the minimap while enabled; the vehicles enable it while the player drives.
// The minimap itself comes with the world dressing; until a scene has one, enabling only marks
// the point as shown.
class MiniMapPoint : public engine::Behaviour {
    ENGINE_COMPONENT(MiniMapPoint, engine::Behaviour)
public:
    bool IsShown() const { return shown_; }

    void OnEnable() override { shown_ = true; }
    void OnDisable() override { shown_ = false; }

private:
    bool shown_ = false;
};
