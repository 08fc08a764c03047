/*
 * Update copies the target's layout into valueInfo and works out where its pivot lies in the
 * parent, from 0 to 1 across it. The setter buttons then hand that stored point to the static
 * functions, which write it into both anchors. A setter therefore relies on an Update having run
 * since the target was chosen or moved.
 */
#include "tools/layout/rect_layout_info_viewer.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

using engine::RectTransform;
using engine::Vector2;

ENGINE_REGISTER(RectLayoutInfoViewer)
void RectLayoutInfoViewer::Reflect(engine::TypeBuilder<RectLayoutInfoViewer>& t) {
    t.Field("targetRect", &RectLayoutInfoViewer::targetRect)
        .Method("Reset", &RectLayoutInfoViewer::Reset)
        .Method("SetHorizontalToParentAnchor", &RectLayoutInfoViewer::SetHorizontalToParentAnchor)
        .Method("SetVerticalToParentAnchor", &RectLayoutInfoViewer::SetVerticalToParentAnchor)
        .Method("SetAllAnchorToParentAnchor", &RectLayoutInfoViewer::SetAllAnchorToParentAnchor);
}

void RectLayoutInfoViewer::RectValueInfo::GetValueInfo(RectTransform* rectangle) {
    // Without a rectangle the values of the last successful read stay in place.
    if (!rectangle) return;
    anchoredPosition = rectangle->anchoredPosition;
    // x and y are measured from the anchors, while z is the plain local position.
    anchoredPosition3D = {rectangle->anchoredPosition.x, rectangle->anchoredPosition.y, rectangle->LocalPosition().z};
    anchorMax = rectangle->anchorMax;
    anchorMin = rectangle->anchorMin;
    offsetMax = rectangle->OffsetMax();
    offsetMin = rectangle->OffsetMin();
    pivot = rectangle->pivot;
    rect = rectangle->GetRect();
    rectSize = {rect.width, rect.height};
    sizeDelta = rectangle->sizeDelta;
    inParentAnchor = CaculateInParentAnchor(rectangle);
}

// On an object whose transform isn't a RectTransform the cast gives null, and Update then does
// nothing.
void RectLayoutInfoViewer::Reset() { targetRect = dynamic_cast<RectTransform*>(transform); }

void RectLayoutInfoViewer::Update() {
    if (targetRect) valueInfo.GetValueInfo(targetRect.Get());
}

void RectLayoutInfoViewer::SetHorizontalToParentAnchor() {
    SetToParentAnchorByAxis(targetRect.Get(), valueInfo.inParentAnchor, RectTransform::Axis::Horizontal);
}

void RectLayoutInfoViewer::SetVerticalToParentAnchor() {
    SetToParentAnchorByAxis(targetRect.Get(), valueInfo.inParentAnchor, RectTransform::Axis::Vertical);
}

void RectLayoutInfoViewer::SetAllAnchorToParentAnchor() { SetToParentAnchorBothAxis(targetRect.Get(), valueInfo.inParentAnchor); }

namespace {
constexpr const char* kNullRect = "SetToParentAnchorByAxis Null targetRect value";

// Returns a reference, so the same code can read and write either component.
float& Along(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }
}  // namespace

void RectLayoutInfoViewer::SetToParentAnchorByAxis(RectTransform* rectangle, Vector2 inParentAnchor, RectTransform::Axis axis) {
    if (!rectangle) return engine::Log::Error(kNullRect);
    // The size is taken before the anchors change, because with stretched anchors it depends on
    // the distance between them.
    const engine::Rect rect = rectangle->GetRect();
    const float size = axis == RectTransform::Axis::Horizontal ? rect.width : rect.height;
    const float anchor = Along(inParentAnchor, axis);
    Along(rectangle->anchorMin, axis) = anchor;
    Along(rectangle->anchorMax, axis) = anchor;
    // Zero puts the pivot exactly on the merged anchor, which is the point where it already was.
    Along(rectangle->anchoredPosition, axis) = 0;
    // Has to follow the anchor writes, since the size is set relative to the anchors in force at
    // the call. The other axis is left as it was.
    rectangle->SetSizeWithCurrentAnchors(axis, size);
}

void RectLayoutInfoViewer::SetToParentAnchorBothAxis(RectTransform* rectangle, Vector2 inParentAnchor) {
    if (!rectangle) return engine::Log::Error(kNullRect);
    // One read supplies both sizes, before either axis is touched.
    const engine::Rect rect = rectangle->GetRect();
    rectangle->anchorMin = inParentAnchor;
    rectangle->anchorMax = inParentAnchor;
    rectangle->anchoredPosition = {0, 0};
    rectangle->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect.width);
    rectangle->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect.height);
}

Vector2 RectLayoutInfoViewer::CaculateInParentAnchor(RectTransform* rectangle) {
    auto* parent = rectangle ? dynamic_cast<RectTransform*>(rectangle->Parent()) : nullptr;
    // Without a parent rectangle there is nothing to measure against, so the centre is reported.
    if (!parent) return {0.5f, 0.5f};
    const engine::Rect parentRect = parent->GetRect();
    return {CaculateAnchorPosition(rectangle->anchoredPosition.x, parentRect.width, rectangle->anchorMin.x,
                                   rectangle->anchorMax.x, rectangle->pivot.x),
            CaculateAnchorPosition(rectangle->anchoredPosition.y, parentRect.height, rectangle->anchorMin.y,
                                   rectangle->anchorMax.y, rectangle->pivot.y)};
}

float RectLayoutInfoViewer::CaculateAnchorPosition(float currentPosition, float parentSizeValue, float contentAnchorMin,
                                                   float contentAnchorMax, float contentPivot) {
    // Keeps a parent of zero size out of the division below and answers with the middle.
    if (std::fabs(parentSizeValue) <= std::numeric_limits<float>::denorm_min()) return 0.5f;
    // c is the anchored position that would put the pivot at the parent's centre, and a the one
    // for its lower edge. The pivot weighs the two anchors, because a stretched rectangle is
    // positioned from a point between them.
    const float c = ((0.5f - contentAnchorMax) * contentPivot + (0.5f - contentAnchorMin) * (1 - contentPivot)) * parentSizeValue;
    const float a = c - parentSizeValue * 0.5f;
    // The divisor comes to the parent's full size. With a parent of 200, both anchors at 0, pivot
    // 0.5 and position 50, c is 100 and a is 0, giving 0.25. A pivot outside the parent gives a
    // value below 0 or above 1.
    return (currentPosition - a) / (parentSizeValue * 0.5f + c - a);
}
