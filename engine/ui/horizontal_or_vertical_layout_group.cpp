/*
 * Lays children out in a line along MainAxis and aligns them individually on the other axis.
 * ChildSizes gives one child's min, preferred and flexible size; Sizes combines these into the
 * group's totals, which answer the size queries and also steer LayoutAxis. LayoutAxis then
 * measures each child again and shares out the group's actual size, so both steps must treat a
 * child alike.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(HorizontalOrVerticalLayoutGroup)

void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) {
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (controlSize) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size the group does not control counts with its current size, which it can
        // neither shrink below nor grow from.
        min = preferred = child->GetRect().Size()[axis];
        flexible = 0;
    }
    // Force expand raises the weight to at least 1 but keeps a larger one, so a child with weight
    // 3 still gets three times the share of a child raised to 1.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::Sizes(int axis, float& min, float& preferred, float& flexible) {
    float pad = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    // Across the line the largest child decides; along it sizes and gaps add up. With padding 20,
    // spacing 10 and minimums of 50 and 70, the minimum is 90 across and 20 + 60 + 80 - 10 = 150
    // along.
    bool across = axis != MainAxis();
    min = preferred = pad;
    flexible = 0;
    auto children = LayoutChildren();
    for (RectTransform* child : children) {
        float cMin, cPreferred, cFlexible;
        ChildSizes(child, axis, cMin, cPreferred, cFlexible);
        if (across) {
            min = std::max(cMin + pad, min);
            preferred = std::max(cPreferred + pad, preferred);
            flexible = std::max(cFlexible, flexible);
        } else {
            min += cMin + spacing;
            preferred += cPreferred + spacing;
            flexible += cFlexible;
        }
    }
    // The loop adds a gap after each child, so the one after the last is removed; with no children
    // there is none to remove.
    if (!across && !children.empty()) {
        min -= spacing;
        preferred -= spacing;
    }
    // Keeps preferred from falling below min, so LayoutAxis never interpolates over a negative
    // range.
    preferred = std::max(min, preferred);
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) {
    float min, preferred, flexible;
    Sizes(axis, min, preferred, flexible);
    return min;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) {
    float min, preferred, flexible;
    Sizes(axis, min, preferred, flexible);
    return preferred;
}

float HorizontalOrVerticalLayoutGroup::FlexibleSize(int axis) {
    float min, preferred, flexible;
    Sizes(axis, min, preferred, flexible);
    return flexible;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    // Widths are written before heights because a height can depend on width, as a flexible grid's
    // preferred height does.
    LayoutAxis(0);
    LayoutAxis(1);
}

void HorizontalOrVerticalLayoutGroup::LayoutAxis(int axis) {
    RectTransform* rect = Rect();
    if (!rect) return;
    float size = rect->GetRect().Size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    float pad = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    float alignment = AlignmentOnAxis(axis);
    auto children = LayoutChildren();

    if (axis != MainAxis()) {
        float inner = size - pad;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(child, axis, min, preferred, flexible);
            // A flexible child fills the inner space, others stop at their preferred size, and
            // neither goes below min. With size 200, padding 20, min 50 and preferred 100, the
            // result is 180 if flexible and 100 if not.
            float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its own size and is only aligned within the space it was given.
                float offsetInCell = (required - child->GetRect().Size()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float totalMin, totalPreferred, totalFlexible;
    Sizes(axis, totalMin, totalPreferred, totalFlexible);
    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    // Space beyond the preferred total goes to flexible children by weight: a surplus of 100 over
    // weights 1 and 3 gives a multiplier of 25, hence 25 and 75 extra. With no flexible child the
    // whole line is shifted by the alignment instead.
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        // StartOffset adds the padding itself, so it is taken out of the total first.
        if (totalFlexible == 0) position = StartOffset(axis, totalPreferred - pad);
        else flexibleMultiplier = surplus / totalFlexible;
    }
    float minToPreferred = 0;
    // Below the preferred total, all children move from min towards preferred by the same
    // fraction: size 250 between totals of 200 and 300 gives 0.5. Equal totals would divide by
    // zero, so the fraction then stays 0.
    if (totalMin != totalPreferred) minToPreferred = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minToPreferred) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            float offsetInCell = (childSize - child->GetRect().Size()[axis]) * alignment;
            SetChildAlongAxis(child, axis, position + offsetInCell);
        }
        // Advances by the space allotted, not the child's own size, so uncontrolled children still
        // keep their share of expanded space.
        position += childSize + spacing;
    }
}

}  // namespace engine
