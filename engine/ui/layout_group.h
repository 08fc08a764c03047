#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/ui/text.h"

namespace engine {

class RectTransform;

// Padding inside a layout group, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }

    static void Reflect(RecordBuilder<RectOffset>& b);
};

// Base of the layout groups: places the active children that take part in layout (sibling
// order) inside the padded rect. Children's anchors are set to the top left; their positions (and
// sizes, where the group controls them) are written every layout pass.
class LayoutGroup : public Behaviour {
    ENGINE_COMPONENT(LayoutGroup, Behaviour)
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The group's own sizes along an axis, from its children.
    virtual float MinSize(int axis) { (void)axis; return 0; }
    virtual float PreferredSize(int axis) { (void)axis; return 0; }
    virtual float FlexibleSize(int axis) { (void)axis; return 0; }
    // Places the children along both axes.
    virtual void SetLayout() {}

    void Awake() override;

protected:
    std::vector<RectTransform*> LayoutChildren();
    RectTransform* Rect();
    // Where a block of `requiredSpace` starts along an axis, by childAlignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding);
    float AlignmentOnAxis(int axis) const;
    // Anchors the child to the top left and puts it at `position` from the padded corner along
    // the axis, with `size` (the child's own size when negative).
    static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size = -1);
};

}  // namespace engine
