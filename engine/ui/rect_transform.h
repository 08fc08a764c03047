#pragma once
#include <array>

#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_parent_cache.h"

namespace engine {

// The transform of user-interface objects: a rectangle placed against the parent's rectangle.
// Anchors (normalized in the parent rect) give the reference corners; `sizeDelta` is the size
// beyond the anchors' span; `anchoredPosition` moves the pivot from its anchored point. The local
// position follows from these whenever the placement is read, so content and code set the fields
// directly (or through the setters) and the parent's size is always current. Moving the transform
// itself (SetLocalPosition, SetPosition, a tween) shifts `anchoredPosition` by the same amount.
//
// Units: a root canvas's units are screen pixels divided by its scale factor; world space of a
// screen-space canvas is screen pixels from the bottom left (the same as Input::MousePosition).
class RectTransform : public Transform {
    ENGINE_COMPONENT(RectTransform, Transform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    void SetAnchorMin(Vector2 v) { anchorMin = v; }
    void SetAnchorMax(Vector2 v) { anchorMax = v; }
    void SetPivot(Vector2 v) { pivot = v; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition = v; }
    void SetSizeDelta(Vector2 v) { sizeDelta = v; }

    // Lower-left and upper-right corners relative to the anchors (the stretch "insets").
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space, relative to the pivot.
    Rect GetRect();
    // Size of the parent rectangle this one is laid out against (the canvas's for root objects).
    Vector2 ParentSize();
    // Sets the size along an axis keeping the anchors (sizeDelta adjusted to the anchors' span).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge at `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners();
    void GetWorldCorners(Vector3 corners[4]);
    // Axis-aligned screen rectangle in pixels from the bottom left (what the renderer draws and
    // the event system hits).
    Rect ScreenRect();
    bool ContainsScreenPoint(Vector2 screenPoint);
    // A screen point in this rect's local space (relative to the pivot).
    Vector2 ScreenToLocalPoint(Vector2 screenPoint);

    // The object's RectTransform, replacing a plain Transform when it has none (none for none).
    static RectTransform* Ensure(GameObject* object);

    // Brings the local position (and, for a root canvas, size and scale) up to date with the
    // fields and the parents' rects. Every reader above does it; the layout pass does it for all.
    void SyncPlacement();

    // A parent change that kept the world placement moved the local position: the anchored
    // position takes it over against the new parent's rect.
    void OnTransformParentChanged() override;

    // The canvases and canvas groups above, cached until the hierarchy changes.
    UIParentCache& Parents() { return parents_; }

private:
    void SyncSelf();
    // Where a zero anchored position puts the pivot in the parent's local space.
    Vector2 AnchorReference();
    // Offsets given in content are kept until the whole object is read, because they depend on
    // the pivot, which may come later in the file.
    Vector2 pendingOffsetMin_{kUnset, kUnset};
    Vector2 pendingOffsetMax_{kUnset, kUnset};
    Vector2 placedLocal_;
    bool placed_ = false;
    UIParentCache parents_;
    static constexpr float kUnset = -3.0e38f;
};

}  // namespace engine
