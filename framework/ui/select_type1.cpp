#include "framework/ui/select_type1.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

ENGINE_REGISTER(SelectType1)
void SelectType1::Reflect(engine::TypeBuilder<SelectType1>& t) {
    t.Field("rectTransfrom", &SelectType1::rectTransfrom)
        .Field("moveX", &SelectType1::moveX)
        .Field("moveY", &SelectType1::moveY)
        .Field("pageDistance", &SelectType1::pageDistance)
        .Field("moveScale", &SelectType1::moveScale)
        .Field("moveSpeed", &SelectType1::moveSpeed)
        .Field("movePageByDragSpeed", &SelectType1::movePageByDragSpeed)
        .Field("fixLimit", &SelectType1::fixLimit)
        .Field("SendMessageUpwards", &SelectType1::SendMessageUpwards)
        .Field("useSendMessageUpwards", &SelectType1::useSendMessageUpwards)
        .Method("SendDragEnd", &SelectType1::SendDragEnd);
}

namespace {

// Nearest whole number, a half going to the even neighbour.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void SelectType1::Awake() {
    screenScale = 800.0f / static_cast<float>(engine::Screen::width);
    if (rectTransfrom) oldAnchoredPosition = rectTransfrom->anchoredPosition;
}

int SelectType1::ClampPage(int page) const { return std::clamp(page, 0, std::max(0, maxPage - 1)); }

void SelectType1::OnPointerDown(engine::PointerEventData&) { oldPage = nowPage; }

void SelectType1::OnDrag(engine::PointerEventData& eventData) {
    if (!rectTransfrom) return;
    engine::Vector2 position = rectTransfrom->anchoredPosition;
    engine::Vector2 moved = position - oldAnchoredPosition;
    if (moveX) nowPage = -RoundHalfToEven(moved.x / pageDistance);
    if (moveY) nowPage = -RoundHalfToEven(moved.y / pageDistance);
    nowPage = ClampPage(nowPage);

    engine::Vector2 step = eventData.delta * (moveScale * screenScale);
    if (moveX) position.x += step.x;
    if (moveY) position.y += step.y;
    if (fixLimit) {
        float span = pageDistance * static_cast<float>(maxPage - 1);
        // Page 0 sits at the start position and later pages lie toward lower values.
        if (moveX) position.x = std::clamp(position.x, oldAnchoredPosition.x - span, oldAnchoredPosition.x);
        if (moveY) position.y = std::clamp(position.y, oldAnchoredPosition.y - span, oldAnchoredPosition.y);
    }
    rectTransfrom->SetAnchoredPosition(position);
    draging = eventData.dragging;
    vec = eventData.delta;
}

void SelectType1::OnEndDrag(engine::PointerEventData&) {
    draging = false;
    if (nowPage != oldPage) return;
    if (moveX) {
        if (vec.x > movePageByDragSpeed) nowPage -= 1;
        else if (vec.x < -movePageByDragSpeed) nowPage += 1;
    }
    if (moveY) {
        if (vec.y > movePageByDragSpeed) nowPage -= 1;
        else if (vec.y < -movePageByDragSpeed) nowPage += 1;
    }
    nowPage = ClampPage(nowPage);
}

void SelectType1::OnPointerUp(engine::PointerEventData&) { SendDragEnd(); }

void SelectType1::SendDragEnd() {
    if (useSendMessageUpwards)
        gameObject->SendMessageUpwards(SendMessageUpwards, nowPage, engine::SendMessageOptions::DontRequireReceiver);
    else
        gameObject->SendMessage(SendMessageUpwards, nowPage, engine::SendMessageOptions::DontRequireReceiver);
}

void SelectType1::Update() {
    if (draging || !rectTransfrom || (!moveX && !moveY)) return;
    engine::Vector2 target = oldAnchoredPosition;
    float offset = static_cast<float>(nowPage) * pageDistance;
    if (moveX) target = {oldAnchoredPosition.x - offset, oldAnchoredPosition.y};
    if (moveY) target = {oldAnchoredPosition.x, oldAnchoredPosition.y - offset};
    float blend = std::min(1.0f, moveSpeed * engine::Time::deltaTime);
    engine::Vector2 position = rectTransfrom->anchoredPosition;
    rectTransfrom->SetAnchoredPosition(position + (target - position) * blend);
}
