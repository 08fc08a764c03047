/*
 * Shared groundwork for layout groups: collecting the children to place, turning the alignment
 * into offsets and writing child rects. A derived SetLayout typically takes LayoutChildren, asks
 * StartOffset where its block begins and calls SetChildAlongAxis once per child and axis.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(LayoutGroup)

void RectOffset::Reflect(RecordBuilder<RectOffset>& b) {
    b.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::Awake() {
    RectTransform::Ensure(gameObject);
    LayoutRebuilder::Track(this);
}

RectTransform* LayoutGroup::Rect() { return ComponentCast<RectTransform>(transform); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() {
    std::vector<RectTransform*> children;
    if (!transform) return children;
    for (Transform* child : transform->Children()) {
        auto* rect = ComponentCast<RectTransform>(child);
        if (LayoutUtility::TakesPartInLayout(rect)) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on the anchor values running in rows of three: value 5 gives 5 % 3 = 2, so 1.0
    // across, and 5 / 3 = 1, so 0.5 down.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) {
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    RectTransform* rect = Rect();
    float available = rect ? rect->GetRect().Size()[axis] : 0;
    float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    // With width 400, padding 10 left and 30 right, a block of 200 and centre alignment, the start
    // is 10 + (400 - 240) * 0.5 = 90. The result already includes the leading padding.
    return start + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
    // Read before the anchors change, since sizeDelta is relative to them; with both anchors on
    // one point it equals the size.
    Vector2 current = child->GetRect().Size();
    Vector2 topLeft{0, 1};
    if (child->anchorMin != topLeft || child->anchorMax != topLeft) {
        // Re-anchoring to the top left keeps the child's current size.
        child->anchorMin = topLeft;
        child->anchorMax = topLeft;
        child->sizeDelta = current;
    }
    if (size < 0) size = current[axis];
    child->sizeDelta[axis] = size;
    // The position is that of the pivot. Callers measure down from the top while y points up,
    // hence the negation: position 20, size 50 and pivot 0.5 give 45 on x and -45 on y.
    child->anchoredPosition[axis] =
        axis == 0 ? position + size * child->pivot[axis] : -position - size * (1 - child->pivot[axis]);
}

}  // namespace engine
