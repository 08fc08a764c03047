#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

class PageSelect;
namespace engine {
class Image;
class Sprite;
}  // namespace engine

// A row of page dots for a pager, the dot of the current page marked.
class PagePoint1 : public engine::Behaviour {
    ENGINE_COMPONENT(PagePoint1, engine::Behaviour)
public:
    engine::Ref<engine::Sprite> choosePoint;
    engine::Ref<engine::Sprite> noChoosePoint;
    std::vector<engine::Ref<engine::Image>> points;
    float xDistance = 10;
    float yDistance = 0;
    engine::Vector2 positionOffset;
    engine::Ref<PageSelect> selector;
    // Re-place the dots every frame.
    bool freashPositionInRuntime = false;

    // Makes one dot per page of the selector, named "point" and its number, under this object.
    void Creat();
    void FreashPosition();
    void FreashPoint();

    void Start() override;
    void Update() override;
};
