/*
 * Turns pointer drags into a page number and moves the content to match. A press stores the page,
 * each drag event derives a new page and shifts the content, and the end of the drag may turn one
 * more page. Update then eases the content toward nowPage, but holds off while draging is set. All
 * positions are measured from oldAnchoredPosition, which Awake takes as the place of page 0.
 */
#include "framework/ui/drag_pager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

ENGINE_REGISTER(DragPager)
void DragPager::Reflect(engine::TypeBuilder<DragPager>& t) {
    t.Field("rectTransfrom", &DragPager::rectTransfrom)
        .Field("moveX", &DragPager::moveX)
        .Field("moveY", &DragPager::moveY)
        .Field("pageDistance", &DragPager::pageDistance)
        .Field("moveScale", &DragPager::moveScale)
        .Field("moveSpeed", &DragPager::moveSpeed)
        .Field("movePageByDragSpeed", &DragPager::movePageByDragSpeed)
        .Field("fixLimit", &DragPager::fixLimit);
}

namespace {

// Nearest whole number, a half going to the even neighbour.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void DragPager::Awake() {
    // Drag deltas are scaled to a width of 800: on a screen 1600 pixels wide the factor is 0.5.
    // The width is read once, here.
    screenScale = 800.0f / static_cast<float>(engine::Screen::width);
    if (rectTransfrom) oldAnchoredPosition = rectTransfrom->anchoredPosition;
}

// The inner max keeps the upper bound at 0 when maxPage is 0, since std::clamp needs a range that
// is not reversed.
int DragPager::ClampPage(int page) const { return std::clamp(page, 0, std::max(0, maxPage - 1)); }

void DragPager::OnPointerDown(engine::PointerEventData&) { oldPage = nowPage; }

void DragPager::OnDrag(engine::PointerEventData& eventData) {
    if (!rectTransfrom) return;
    DragContent(eventData, rectTransfrom->anchoredPosition - oldAnchoredPosition);
}

void DragPager::DragContent(const engine::PointerEventData& eventData, engine::Vector2 moved) {
    if (!rectTransfrom) return;
    // The sign flips because later pages lie at lower positions: with a distance of 1280, an
    // offset of -700 gives -0.55, rounds to -1 and becomes page 1.
    if (moveX) nowPage = -RoundHalfToEven(moved.x / pageDistance);
    if (moveY) nowPage = -RoundHalfToEven(moved.y / pageDistance);
    nowPage = ClampPage(nowPage);

    engine::Vector2 position = rectTransfrom->anchoredPosition;
    engine::Vector2 step = eventData.delta * (moveScale * screenScale);
    if (moveX) position.x += step.x;
    if (moveY) position.y += step.y;
    if (fixLimit) {
        // With three pages 1280 apart the span is 2560, so content that starts at 0 stays between
        // -2560 and 0.
        float span = pageDistance * static_cast<float>(maxPage - 1);
        // Page 0 sits at the start position and later pages lie toward lower values.
        if (moveX) position.x = std::clamp(position.x, oldAnchoredPosition.x - span, oldAnchoredPosition.x);
        if (moveY) position.y = std::clamp(position.y, oldAnchoredPosition.y - span, oldAnchoredPosition.y);
    }
    rectTransfrom->SetAnchoredPosition(position);
    draging = eventData.dragging;
    vec = eventData.delta;
}

void DragPager::OnEndDrag(engine::PointerEventData&) { TurnPageByFling(); }

void DragPager::TurnPageByFling() {
    draging = false;
    // A drag past the halfway point has already changed the page, so the fling must not add
    // another.
    if (nowPage != oldPage) return;
    if (moveX) {
        // A move toward higher values goes back a page. With the default limit of 50, a last delta
        // of -60 turns page 0 into page 1.
        if (vec.x > movePageByDragSpeed) nowPage -= 1;
        else if (vec.x < -movePageByDragSpeed) nowPage += 1;
    }
    if (moveY) {
        if (vec.y > movePageByDragSpeed) nowPage -= 1;
        else if (vec.y < -movePageByDragSpeed) nowPage += 1;
    }
    nowPage = ClampPage(nowPage);
}

void DragPager::OnPointerUp(engine::PointerEventData&) {}

void DragPager::Update() {
    if (draging || !rectTransfrom || (!moveX && !moveY)) return;
    engine::Vector2 target = oldAnchoredPosition;
    float offset = static_cast<float>(nowPage) * pageDistance;
    if (moveX) target = {oldAnchoredPosition.x - offset, oldAnchoredPosition.y};
    if (moveY) target = {oldAnchoredPosition.x, oldAnchoredPosition.y - offset};
    // Capping at 1 keeps a long frame from overshooting: speed 5 with a frame of 0.02 seconds
    // covers a tenth of the remaining way, while 0.5 seconds would give 2.5 and lands exactly on
    // the target.
    float blend = std::min(1.0f, moveSpeed * engine::Time::deltaTime);
    engine::Vector2 position = rectTransfrom->anchoredPosition;
    rectTransfrom->SetAnchoredPosition(position + (target - position) * blend);
}

void DragPager::TellPage(const std::string& method, bool upwards) {
    if (upwards)
        gameObject->SendMessageUpwards(method, nowPage, engine::SendMessageOptions::DontRequireReceiver);
    else
        gameObject->SendMessage(method, nowPage, engine::SendMessageOptions::DontRequireReceiver);
}
