#pragma once
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Lumora {

class PromotScrollListPageSelect;

// One point per page of a pager, the current page's point marked by its picture and/or colour.
// The points are copies of a template laid out in a row (or column) aligned about the parent.
class PromotScrollListPagePoint : public engine::Behaviour {
    ENGINE_COMPONENT(PromotScrollListPagePoint, engine::Behaviour)
public:
    engine::Ref<PromotScrollListPageSelect> scrollPageSelect;
    bool alwayFreshPointState = false;
    bool spriteChangeState = true;
    bool useNativeSize = true;
    engine::Ref<engine::Sprite> spriteOn;
    engine::Ref<engine::Sprite> spriteOff;
    bool colorChangeState = false;
    engine::Color colorOn = engine::Color::White();
    engine::Color colorOff = engine::Color::White();
    bool setPointPosiiton = true;
    bool alwaySetPointPosition = false;
    engine::Vector2 pointInitPosition;
    engine::Vector2 pointOffset{50, 0};
    engine::TextAnchor positionAlignment = engine::TextAnchor::MiddleCenter;
    engine::Ref<engine::Image> pointTemplate;
    engine::Ref<engine::RectTransform> pointParent;
    std::vector<engine::Ref<engine::Image>> pointList;

    void FreshPointIndex() { FreshPointIndex(false); }
    void FreshPointIndex(bool ignorePreState);
    void FreshPositions();
    void CheckPointCount(bool ignorePreState);
    void SetPointState(engine::Image* point, bool on, bool ignorePreState);
    // Keeps exactly `count` of the list's points active, copying the template for missing ones.
    static void MakePoints(std::vector<engine::Ref<engine::Image>>& list, engine::Image* pointTemplate,
                           engine::RectTransform* parent, int count);

    void Start() override;
    void Update() override;

private:
    int WantedPoints() const;
};

}  // namespace Lumora
