#pragma once
#include <array>

#include "engine/assets/sprite.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"

// An object's icon on the scene's minimap. It registers when it starts and whenever it is enabled
// and leaves the map when disabled; vehicles enable theirs while the player drives them.
class MiniMapPoint : public engine::Behaviour {
    ENGINE_COMPONENT(MiniMapPoint, engine::Behaviour)
public:
    enum class MiniPointType { Player = 0, Other = 1 };

    MiniPointType type = MiniPointType::Other;
    engine::Ref<engine::Sprite> pointSptite;
    engine::Ref<engine::Image> inMiniMapUI;
    engine::Color uiColor = engine::Color::White();
    bool alwaysShow = true;
    float width = 32;
    float height = 32;

    // What the minimap placed this point's icon from last time (MiniMap::FreashPoints).
    std::array<float, 32> placedFrom{};
    bool placed = false;

    void AddMapPoint();
    void RemoveMapPoint();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
