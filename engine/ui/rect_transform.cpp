/*
 * Turns anchors, pivot, offsets and size into a local rectangle and a transform position. Sizes
 * are computed on demand by recursing up to the root canvas, while positions are written by
 * SyncPlacement, parents first. The last written local position is remembered, so a later
 * difference is taken as an outside move and folded into anchoredPosition. Corner and screen
 * queries sync before they read; GetRect does not, so offsets still pending from content are not
 * in its result.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

namespace engine {

ENGINE_REGISTER(RectTransform)

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    // The offsets bind to the pending fields, which SyncSelf later converts into position and
    // size.
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("offsetMin", &RectTransform::pendingOffsetMin_)
        .Field("offsetMax", &RectTransform::pendingOffsetMax_);
}

RectTransform* RectTransform::Ensure(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rect = ComponentCast<RectTransform>(object->transform)) return rect;
    return object->AddComponent<RectTransform>();
}

// With position 10, size 100 and pivot 0.5 the offsets are -40 and 60.
Vector2 RectTransform::OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
}

// Moves the lower-left corner and leaves OffsetMax where it is. From offsets -40 and 60 with pivot
// 0.5, a value of -60 gives size 120 and position 0, so the upper offset is still 60.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - OffsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2::One() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

Vector2 RectTransform::ParentSize() {
    if (auto* parent = ComponentCast<RectTransform>(Parent())) return parent->GetRect().Size();
    return {0, 0};
}

Rect RectTransform::GetRect() {
    Vector2 size;
    if (Canvas* canvas = gameObject ? parents_.RootCanvasOn(gameObject) : nullptr) {
        size = canvas->CanvasSize();
    } else {
        Vector2 parentSize = ParentSize();
        // A parent 800 wide, anchors 0 to 1 and sizeDelta -20 give a width of 780. Under a parent
        // without a RectTransform the span is zero and sizeDelta is the whole size.
        size = Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    }
    return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    // For a size of 300 in a parent of 800 with anchors 0.25 to 0.75, the span is 400 and
    // sizeDelta becomes -100.
    sizeDelta[i] = size - ParentSize()[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    sizeDelta[axis] = size;
    // The position is that of the pivot, hence the share of the size. Right edge, inset 10, size
    // 100, pivot 0.5: -10 - 50 = -60, which puts the right side at -10.
    anchoredPosition[axis] = fromEnd ? -inset - size * (1 - pivot[axis]) : inset + size * pivot[axis];
}

void RectTransform::SyncPlacement() {
    // The parent goes first because its pending offsets can change the rect this one is anchored
    // to.
    if (auto* parent = ComponentCast<RectTransform>(Parent())) parent->SyncPlacement();
    SyncSelf();
}

void RectTransform::SyncSelf() {
    // kUnset in x marks no pending value, and resetting it makes the offset apply once. Each
    // setter preserves the opposite corner, so applying both in turn gives the two requested
    // offsets.
    if (pendingOffsetMin_.x != kUnset) {
        SetOffsetMin(pendingOffsetMin_);
        pendingOffsetMin_ = {kUnset, kUnset};
    }
    if (pendingOffsetMax_.x != kUnset) {
        SetOffsetMax(pendingOffsetMax_);
        pendingOffsetMax_ = {kUnset, kUnset};
    }
    if (Canvas* canvas = gameObject ? parents_.RootCanvasOn(gameObject) : nullptr) {
        // A root canvas covers the screen: world units are screen pixels from the bottom left.
        float scale = canvas->ScaleFactor();
        Vector3 wantedScale{scale, scale, 1};
        if (LocalScale() != wantedScale) SetLocalScale(wantedScale);
        Vector3 wanted{pivot.x * static_cast<float>(Screen::width), pivot.y * static_cast<float>(Screen::height),
                       Position().z};
        if (Position() != wanted) SetPosition(wanted);
        // A canvas position is not an anchored placement; if this stops being a root canvas, the
        // next sync must not read the difference as a move.
        placed_ = false;
        return;
    }
    Vector3 local = LocalPosition();
    Vector2 current{local.x, local.y};
    // Someone moved the transform itself since the last placement: that move is the new offset.
    if (placed_ && (current.x != placedLocal_.x || current.y != placedLocal_.y))
        anchoredPosition += current - placedLocal_;
    // After an outside move from 20 to 25, anchoredPosition has grown by 5, so this gives 25 again
    // and the move stands.
    Vector2 wanted = anchoredPosition + AnchorReference();
    if (wanted.x != current.x || wanted.y != current.y) SetLocalPosition({wanted.x, wanted.y, local.z});
    placedLocal_ = wanted;
    placed_ = true;
}

Vector2 RectTransform::AnchorReference() {
    auto* parent = ComponentCast<RectTransform>(Parent());
    if (!parent) return {0, 0};
    // The anchor point lies between the two anchors in proportion to the pivot. A parent rect from
    // -400 to 400 with anchors 0 to 1 and pivot 0.5 gives -400 + 800 * 0.5 = 0.
    Rect parentRect = parent->GetRect();
    Vector2 anchorPoint{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                        anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return parentRect.Position() + Vector2::Scale(parentRect.Size(), anchorPoint);
}

void RectTransform::OnTransformParentChanged() {
    // Must come before the RootCanvasOn call below, which would otherwise use parents cached for
    // the old hierarchy.
    UIParentCache::Invalidate();
    if (!placed_ || (gameObject && parents_.RootCanvasOn(gameObject))) return;
    Vector3 local = LocalPosition();
    if (local.x == placedLocal_.x && local.y == placedLocal_.y) return;
    // Measured against the old parent, the new local position would read as a move and shift
    // the rect by the difference of the two parents' anchor points.
    placedLocal_ = {local.x, local.y};
    anchoredPosition = placedLocal_ - AnchorReference();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    SyncPlacement();
    Rect r = GetRect();
    return {TransformPoint({r.XMin(), r.YMin(), 0}), TransformPoint({r.XMin(), r.YMax(), 0}),
            TransformPoint({r.XMax(), r.YMax(), 0}), TransformPoint({r.XMax(), r.YMin(), 0})};
}

// `corners` must have room for four elements.
void RectTransform::GetWorldCorners(Vector3 corners[4]) {
    auto c = GetWorldCorners();
    std::copy(c.begin(), c.end(), corners);
}

Rect RectTransform::ScreenRect() {
    auto c = GetWorldCorners();
    // Takes the extremes of all four corners, since rotation or a negative scale can put any of
    // them outermost.
    float xMin = c[0].x, xMax = c[0].x, yMin = c[0].y, yMax = c[0].y;
    for (const Vector3& p : c) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) { return ScreenRect().Contains(screenPoint); }

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) {
    SyncPlacement();
    // Uses this transform's own depth so that the point lies at its z before conversion.
    Vector3 local = InverseTransformPoint({screenPoint.x, screenPoint.y, Position().z});
    return {local.x, local.y};
}

}  // namespace engine
