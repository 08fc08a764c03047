#pragma once
#include <cstddef>

#include "engine/assets/sprite.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"

// A fixed shape (a building, a road piece) drawn on the minimap beneath the icons.
class MiniMapKuai : public engine::Behaviour {
    ENGINE_COMPONENT(MiniMapKuai, engine::Behaviour)
public:
    float size = 130;
    engine::Ref<engine::Image> inMiniMapUI;
    engine::Color uiColor = engine::Color::White();
    engine::Ref<engine::Sprite> mapSprite;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MiniMap;
    void Register();

    // Where the minimap holds this block in its list while registered, so that registering and
    // leaving cost the same however many blocks a level has.
    size_t slot_ = 0;
};
