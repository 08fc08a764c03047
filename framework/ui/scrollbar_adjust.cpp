/*
 * Moves a copy of the handle in step with the bar's value, with data running one way at a time.
 * While drag is false, Update places the copy from the value; while it is true, the pointer
 * handlers place the copy and Update writes the value from its position. Both directions measure
 * offsets from the bar's centre. Awake looks up missing references before Start makes the copies,
 * and Update switches the component off when the handle's copy, the bar or its rectangle is
 * missing.
 */
#include "framework/ui/scrollbar_adjust.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"

using engine::Vector2;

ENGINE_REGISTER(ScrollbarAdjust)
void ScrollbarAdjust::Reflect(engine::TypeBuilder<ScrollbarAdjust>& t) {
    t.Field("scrollbar", &ScrollbarAdjust::scrollbar)
        .Field("scrollRect", &ScrollbarAdjust::scrollRect)
        .Field("scrollBarRect", &ScrollbarAdjust::scrollBarRect)
        .Field("handle", &ScrollbarAdjust::handle)
        .Field("targetCloneHandle", &ScrollbarAdjust::targetCloneHandle)
        .Field("expandArea", &ScrollbarAdjust::expandArea)
        .Field("expandScrollBarAreaValue", &ScrollbarAdjust::expandScrollBarAreaValue)
        .Method("Reset", &ScrollbarAdjust::Reset)
        .Method("UpDateScrollRect", &ScrollbarAdjust::UpDateScrollRect);
}

namespace {

// With both anchors and the pivot at the centre, anchoredPosition is the distance between the two
// centres and sizeDelta is the full size, which the offset arithmetic here relies on.
void CentreOnParent(engine::RectTransform* rect) {
    rect->anchorMin = {0.5f, 0.5f};
    rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->SetLocalRotation(engine::Quaternion::Identity());
    rect->SetLocalScale(engine::Vector3::One());
}

engine::RectTransform* CopyUnderSameParent(engine::RectTransform* original) {
    engine::GameObject* copy = engine::Instantiate(original->gameObject, original->Parent(), false);
    return copy ? engine::ComponentCast<engine::RectTransform>(copy->transform) : nullptr;
}

}  // namespace

// An assigned scrollbar is kept, but handle and scrollBarRect are taken from it anew even when
// already set.
void ScrollbarAdjust::Reset() {
    if (!scrollbar) scrollbar = GetComponent<engine::Scrollbar>();
    if (engine::Scrollbar* bar = scrollbar.Get()) {
        handle = bar->handleRect;
        scrollBarRect = engine::ComponentCast<engine::RectTransform>(bar->transform);
    }
}

void ScrollbarAdjust::Awake() {
    if (!scrollbar || !handle || !scrollBarRect) Reset();
}

void ScrollbarAdjust::Start() { CloneHandle(); }

bool ScrollbarAdjust::IsVertical() const {
    engine::Scrollbar* bar = scrollbar.Get();
    return bar && (bar->direction == engine::Scrollbar::Direction::BottomToTop ||
                   bar->direction == engine::Scrollbar::Direction::TopToBottom);
}

bool ScrollbarAdjust::IsReversed() const {
    engine::Scrollbar* bar = scrollbar.Get();
    return bar && (bar->direction == engine::Scrollbar::Direction::RightToLeft ||
                   bar->direction == engine::Scrollbar::Direction::TopToBottom);
}

float ScrollbarAdjust::BarLength() const {
    engine::RectTransform* rect = scrollBarRect.Get();
    if (!rect) return 0;
    Vector2 size = rect->GetRect().Size();
    return IsVertical() ? size.y : size.x;
}

// The copies

void ScrollbarAdjust::CloneHandle() {
    engine::RectTransform* original = handle.Get();
    if (!original) return;
    // Switched off before copying, so the copies start with a disabled Image and each has to
    // enable its own.
    if (auto* image = original->gameObject->GetComponent<engine::Image>()) image->SetEnabled(false);
    SetExpandArea();
    SetAnchor();
}

void ScrollbarAdjust::SetExpandArea() {
    engine::RectTransform* original = handle.Get();
    engine::RectTransform* bar = scrollBarRect.Get();
    if (!original || !bar) return;
    if (!expandArea) {
        expandArea = CopyUnderSameParent(original);
        if (!expandArea) return;
        if (auto* image = expandArea->gameObject->GetComponent<engine::Image>()) {
            image->SetEnabled(true);
            image->color = engine::Color(1, 1, 1, 0);
        }
        expandArea->gameObject->SetName("ExpandScrollArea");
    }
    CentreOnParent(expandArea.Get());
    expandArea->anchoredPosition = {0, 0};
    Vector2 barSize = bar->GetRect().Size();
    // Only the side across the bar is scaled: a vertical bar of 20 by 400 with a value of 3 gives
    // an area of 60 by 400.
    expandArea->sizeDelta = IsVertical() ? Vector2{barSize.x * expandScrollBarAreaValue, barSize.y}
                                         : Vector2{barSize.x, barSize.y * expandScrollBarAreaValue};
}

// Makes the copy on the first call and afterwards only fits it again, so Update can call it each
// frame to follow a changed bar size. A size of 0.25 on a bar 400 long gives a handle of 100.
void ScrollbarAdjust::SetAnchor() {
    engine::RectTransform* original = handle.Get();
    engine::RectTransform* bar = scrollBarRect.Get();
    engine::Scrollbar* scroll = scrollbar.Get();
    if (!bar || !scroll) return;
    if (!targetCloneHandle) {
        if (!original) return;
        targetCloneHandle = CopyUnderSameParent(original);
        if (!targetCloneHandle) return;
        if (auto* image = targetCloneHandle->gameObject->GetComponent<engine::Image>()) {
            image->SetEnabled(true);
            // The original's Image is off, so the bar's targetGraphic moves to the one that is
            // visible.
            scroll->targetGraphic = image;
        }
    }
    CentreOnParent(targetCloneHandle.Get());
    Vector2 barSize = bar->GetRect().Size();
    targetCloneHandle->sizeDelta = IsVertical() ? Vector2{barSize.x, barSize.y * scroll->Size()}
                                                : Vector2{barSize.x * scroll->Size(), barSize.y};
}

// Per frame

void ScrollbarAdjust::Update() {
    if (!targetCloneHandle || !scrollbar || !scrollBarRect) {
        SetEnabled(false);
        return;
    }
    SetAnchor();
    if (drag) AdjustScrollValue();
    else AdjustRect();
}

// For a bar 400 long with size 0.25, value 1 gives 0.5 * 0.75 * 400 = 150, so the handle of 100
// ends at 200, the bar's edge. A reversed bar gives -150.
void ScrollbarAdjust::AdjustRect() {
    float along = OffsetPercent() * BarLength() * (IsReversed() ? -1.0f : 1.0f);
    Vector2 position = targetCloneHandle->anchoredPosition;
    if (IsVertical()) position.y = along;
    else position.x = along;
    targetCloneHandle->anchoredPosition = position;
    targetAnchorPosition = position;
}

// Inverse of AdjustRect: the sign is undone first, then OffsetValue turns the distance into a
// value.
void ScrollbarAdjust::AdjustScrollValue() {
    Vector2 position = targetCloneHandle->anchoredPosition;
    float along = (IsVertical() ? position.y : position.x) * (IsReversed() ? -1.0f : 1.0f);
    targetAnchorPosition = position;
    scrollbar->SetValue(OffsetValue(along, BarLength()));
}

// Keeps the whole handle on the bar, and on its centre line by zeroing the other axis.
void ScrollbarAdjust::ClampHandle() {
    engine::RectTransform* copy = targetCloneHandle.Get();
    engine::RectTransform* bar = scrollBarRect.Get();
    if (!copy || !bar) return;
    Vector2 barSize = bar->GetRect().Size();
    Vector2 position = copy->anchoredPosition;
    if (IsVertical()) {
        float limit = barSize.y * MaxOffsetValue();
        position = {0, engine::Mathf::Clamp(position.y, -limit, limit)};
    } else {
        float limit = barSize.x * MaxOffsetValue();
        position = {engine::Mathf::Clamp(position.x, -limit, limit), 0};
    }
    copy->anchoredPosition = position;
}

float ScrollbarAdjust::OffsetValue(float offset, float length) const {
    engine::Scrollbar* bar = scrollbar.Get();
    if (!bar) return 0;
    // The handle's centre travels only over the length the handle leaves free. With size 0.25 and
    // length 400, an offset of 75 gives 75 / 400 / 0.75 + 0.5 = 0.75.
    float room = 1 - bar->Size();
    if (room <= 0 || length <= 0) return bar->Value();
    return offset / length / room + 0.5f;
}

float ScrollbarAdjust::OffsetPercent() const {
    engine::Scrollbar* bar = scrollbar.Get();
    return bar ? (bar->Value() - 0.5f) * (1 - bar->Size()) : 0;
}

float ScrollbarAdjust::MaxOffsetValue() const {
    engine::Scrollbar* bar = scrollbar.Get();
    return bar ? (1 - bar->Size()) * 0.5f : 0;
}

// Pointer

void ScrollbarAdjust::PlaceCloneAt(Vector2 screenPoint) {
    engine::RectTransform* copy = targetCloneHandle.Get();
    auto* parent = copy ? engine::ComponentCast<engine::RectTransform>(copy->Parent()) : nullptr;
    if (!parent) return;
    engine::Rect parentRect = parent->GetRect();
    Vector2 centre{parentRect.x + parentRect.width / 2, parentRect.y + parentRect.height / 2};
    // The local point counts from the parent's pivot while anchoredPosition counts from its
    // centre, so the centre is subtracted. With the pivot at the left end of a parent 400 wide, a
    // point at 350 gives 150.
    copy->anchoredPosition = parent->ScreenToLocalPoint(screenPoint) - centre;
}

void ScrollbarAdjust::OnPointerDown(engine::PointerEventData& eventData) {
    PlaceCloneAt(eventData.position);
    // From here on Update reads the copy's position rather than overwriting it with the bar's
    // value.
    drag = true;
    ClampHandle();
}

void ScrollbarAdjust::OnDrag(engine::PointerEventData& eventData) {
    PlaceCloneAt(eventData.position);
    ClampHandle();
}

// drag stays set here; OnPointerUp clears it.
void ScrollbarAdjust::OnEndDrag(engine::PointerEventData& eventData) {
    PlaceCloneAt(eventData.position);
    ClampHandle();
}

void ScrollbarAdjust::OnPointerUp(engine::PointerEventData& eventData) {
    PlaceCloneAt(eventData.position);
    // The next Update places the copy from the bar's value again.
    drag = false;
    ClampHandle();
}
