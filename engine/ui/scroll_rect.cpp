/*
 * Moves a content rectangle inside a view rectangle and keeps up to two scrollbars in step with
 * it. Drag handlers place the content from the point where the drag began, while LateUpdate
 * handles what happens without a pointer: springing back, gliding, clamping, then refreshing the
 * bars and raising the change event. Both work from Bounds, which measures content and view in the
 * view's local space, and from CalculateOffset, which turns those bounds into the correction
 * needed. The velocity is shared: dragging feeds it, LateUpdate spends it, and jumping to a
 * normalized position clears it on that axis.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/scrollbar.h"

namespace engine {

ENGINE_REGISTER(ScrollRect)

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

namespace {
// Movement below this many canvas units per second counts as stopped.
constexpr float kRestSpeed = 1;
}

// Without a viewport the object's own rect is the view; the result is null when neither exists, so
// callers test it.
RectTransform* ScrollRect::ViewRect() {
    if (RectTransform* v = viewport.Get()) return v;
    return ComponentCast<RectTransform>(transform);
}

// Takes the smallest upright box around the content's four world corners after converting them to
// view space, so a scaled or rotated content is still measured in the view's units. A missing view
// or content yields an empty content rect.
void ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    viewBounds = view ? view->GetRect() : Rect{};
    if (!view || !c) {
        contentBounds = Rect{};
        return;
    }
    auto corners = c->GetWorldCorners();
    view->SyncPlacement();
    Vector3 first = view->InverseTransformPoint(corners[0]);
    float xMin = first.x, xMax = first.x, yMin = first.y, yMax = first.y;
    for (const Vector3& corner : corners) {
        Vector3 p = view->InverseTransformPoint(corner);
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    // Content smaller than the view behaves as if it filled the view, held at its pivot's side.
    Vector2 size{xMax - xMin, yMax - yMin};
    Vector2 center{(xMin + xMax) / 2, (yMin + yMax) / 2};
    for (int axis = 0; axis < 2; ++axis) {
        float excess = viewBounds.Size()[axis] - size[axis];
        if (excess > 0) {
            // Keeps the pivot's side in place while the box grows to the view's size. With a view
            // of 0..300 and content at 200..300 whose pivot is 1, the excess is 200, the centre
            // moves from 250 to 150 and the box becomes 0..300, its top unmoved.
            center[axis] -= excess * (c->pivot[axis] - 0.5f);
            size[axis] = viewBounds.Size()[axis];
        }
    }
    contentBounds = Rect(center.x - size.x / 2, center.y - size.y / 2, size.x, size.y);
}

// `delta` is a move not yet made, so callers can test a position before applying it; zero tests
// where the content is now. Disabled axes and Unrestricted movement give no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect contentBounds, viewBounds;
    Bounds(contentBounds, viewBounds);
    bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        // A gap shows when the content's low edge lies above the view's low edge, or its high edge
        // below the view's high edge. With a view of 0..100 and content at -150..20, the high edge
        // falls short by 80, so the offset is +80. The 0.001 tolerance keeps rounding noise from
        // counting as a gap.
        float min = contentBounds.Min()[axis] + delta[axis];
        float max = contentBounds.Max()[axis] + delta[axis];
        float maxOffset = viewBounds.Max()[axis] - max;
        float minOffset = viewBounds.Min()[axis] - min;
        if (axis == 0) {
            if (minOffset < -0.001f) offset.x = minOffset;
            else if (maxOffset > 0.001f) offset.x = maxOffset;
        } else {
            if (maxOffset > 0.001f) offset.y = maxOffset;
            else if (minOffset < -0.001f) offset.y = minOffset;
        }
    }
    return offset;
}

// Turns the distance pulled past the edge into the distance shown, which grows ever more slowly
// and stays below the view size. For a pull of 100 in a view of 400: 100 * 0.55 / 400 + 1 =
// 1.1375, and (1 - 1 / 1.1375) * 400 is about 48. The sign of the pull is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

// A disabled axis keeps its present coordinate, so drag and glide code can compute both axes
// freely.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    c->anchoredPosition = position;
}

// Measures how much of the hidden length lies below or left of the view. A view of 0..100 over
// content at -50..250 hides 200, of which 50 is before the view, giving 0.25. Content pulled past
// its bounds gives values outside 0..1.
float ScrollRect::NormalizedAxis(int axis) {
    Rect contentBounds, viewBounds;
    Bounds(contentBounds, viewBounds);
    float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    // Nothing to scroll: the start of the range, never a division by zero.
    if (hidden <= 0.001f) return 0;
    return (viewBounds.Min()[axis] - contentBounds.Min()[axis]) / hidden;
}

// The inverse of NormalizedAxis: it finds where the content's low edge must lie and shifts the
// content by the difference. `value` isn't clamped, and the axis is moved even when dragging along
// it is disabled.
void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    // The layout is rebuilt before measuring, since the hidden length depends on the content's
    // final size.
    LayoutRebuilder::ForceRebuildLayoutImmediate(c);
    Rect contentBounds, viewBounds;
    Bounds(contentBounds, viewBounds);
    float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    if (hidden <= 0.001f) return;
    float wantedMin = viewBounds.Min()[axis] - value * hidden;
    float shift = wantedMin - contentBounds.Min()[axis];
    // A shift this small returns before the velocity is cleared, so setting the position the
    // content already has doesn't stop a glide.
    if (std::fabs(shift) <= 0.01f) return;
    c->anchoredPosition[axis] += shift;
    velocity_[axis] = 0;
}

Vector2 ScrollRect::NormalizedPosition() { return {NormalizedAxis(0), NormalizedAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAxis(0, value.x);
    SetNormalizedAxis(1, value.y);
}

float ScrollRect::HorizontalNormalizedPosition() { return NormalizedAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
float ScrollRect::VerticalNormalizedPosition() { return NormalizedAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }

void ScrollRect::OnEnable() {
    RectTransform::Ensure(gameObject);
    HookScrollbars();
}

// Clearing the velocity and drag state keeps an old glide from resuming on enable. Without a
// previous state, the next LateUpdate records a fresh baseline and raises no event.
void ScrollRect::OnDisable() {
    UnhookScrollbars();
    dragging_ = false;
    velocity_ = {};
    hasPrevious_ = false;
}

// Runs on enable and again each LateUpdate, so a scrollbar assigned or replaced at run time is
// picked up. If either bar differs from the hooked one, both are unhooked and added again; the
// `hooked` checks prevent a second listener on the same bar.
void ScrollRect::HookScrollbars() {
    if (hookedHorizontal_.Get() != horizontalScrollbar.Get() || hookedVertical_.Get() != verticalScrollbar.Get())
        UnhookScrollbars();
    // The listeners hold a Ref and test it, because a scrollbar may outlive this object.
    Ref<ScrollRect> self(this);
    if (Scrollbar* h = horizontalScrollbar.Get(); h && !hookedHorizontal_) {
        horizontalListener_ = h->onValueChanged.AddListener([self](float v) {
            if (self && !self->updatingScrollbars_) self->SetNormalizedAxis(0, v);
        });
        hookedHorizontal_ = h;
    }
    if (Scrollbar* v = verticalScrollbar.Get(); v && !hookedVertical_) {
        verticalListener_ = v->onValueChanged.AddListener([self](float value) {
            if (self && !self->updatingScrollbars_) self->SetNormalizedAxis(1, value);
        });
        hookedVertical_ = v;
    }
}

// Listeners are removed from the remembered bars, not from the public fields, which may already
// point elsewhere.
void ScrollRect::UnhookScrollbars() {
    if (Scrollbar* h = hookedHorizontal_.Get()) h->onValueChanged.RemoveListener(horizontalListener_);
    if (Scrollbar* v = hookedVertical_.Get()) v->onValueChanged.RemoveListener(verticalListener_);
    hookedHorizontal_ = nullptr;
    hookedVertical_ = nullptr;
}

void ScrollRect::UpdateScrollbars() {
    Rect contentBounds, viewBounds;
    Bounds(contentBounds, viewBounds);
    Vector2 offset = CalculateOffset({0, 0});
    // While this flag is set the hooked listeners do nothing, so refreshing a bar can't move the
    // content in return.
    updatingScrollbars_ = true;
    Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        float contentSize = contentBounds.Size()[axis];
        // The handle length is the visible share of the content, shortened by any overstretch: a
        // view of 100 over content of 400 gives 0.25, and 0.2 when pulled 20 past the edge.
        bar->SetSize(contentSize > 0 ? Mathf::Clamp01((viewBounds.Size()[axis] - std::fabs(offset[axis])) / contentSize) : 1);
        bar->SetValueWithoutNotify(NormalizedAxis(axis));
    }
    updatingScrollbars_ = false;
}

// A press stops a running glide even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

// Records where pointer and content start; OnDrag derives every position from this pair, so
// rounding doesn't build up over a long drag.
void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (!IsActiveAndEnabled() || !content || !view) return;
    pointerStartLocal_ = view->ScreenToLocalPoint(eventData.position);
    contentStartPosition_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (!dragging_ || !IsActiveAndEnabled() || !content || !view) return;
    Vector2 pointerDelta = view->ScreenToLocalPoint(eventData.position) - pointerStartLocal_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    // Beyond the bounds the content follows the pointer less and less (or not at all when clamped).
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    // Adding the offset puts the content exactly at its edge, which is all Clamped needs. Elastic
    // then gives part of the pull back: 100 too far means an offset of -100, and subtracting the
    // rubber delta of about -48 (view size 400) leaves the content 48 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect contentBounds, viewBounds;
        Bounds(contentBounds, viewBounds);
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    HookScrollbars();
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset({0, 0});
    // The time step must be positive, as it is zero on a frame without elapsed time and nothing
    // should advance then. During a drag the pointer alone decides the position.
    if (dt > 0 && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // The spring starts with the glide's own velocity, so content flung past its edge
                // slows and returns without a jump.
                position[axis] = Mathf::SmoothDamp(c->anchoredPosition[axis], c->anchoredPosition[axis] + offset[axis], speed,
                                                   elasticity, Mathf::Infinity, dt);
                if (std::fabs(speed) < kRestSpeed) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising the rate to the power of dt makes the slowdown independent of frame
                // rate: at 0.135, a speed of 1000 falls to 135 after one second however many
                // frames that took.
                velocity_[axis] *= std::pow(Mathf::Clamp01(decelerationRate), dt);
                if (std::fabs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Checks the position about to be applied, pulls it back to the edge and drops the
            // speed on that axis, so the glide doesn't keep pushing against the bound.
            Vector2 back = CalculateOffset(position - c->anchoredPosition);
            position += back;
            for (int axis = 0; axis < 2; ++axis)
                if (back[axis] != 0) velocity_[axis] = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Must run before prevPosition_ is overwritten below, since it measures the movement since
        // the last recorded position. Blending by dt * 10 smooths uneven pointer input: a step of
        // 0.02 takes over 20% of the new speed. The result is what the content glides on with
        // after release.
        Vector2 newVelocity = (c->anchoredPosition - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    Rect contentBounds, viewBounds;
    Bounds(contentBounds, viewBounds);
    // Changed bounds count as well as a moved content, so resizing either rect also refreshes the
    // bars and raises the event.
    if (!hasPrevious_ || contentBounds != prevContentBounds_ || viewBounds != prevViewBounds_ ||
        c->anchoredPosition != prevPosition_) {
        bool first = !hasPrevious_;
        prevPosition_ = c->anchoredPosition;
        prevContentBounds_ = contentBounds;
        prevViewBounds_ = viewBounds;
        hasPrevious_ = true;
        UpdateScrollbars();
        if (!first) onValueChanged.Invoke(NormalizedPosition());
    }
}

}  // namespace engine
