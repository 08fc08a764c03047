/*
 * Moves the map by the pointer's travel since the drag began, measured in the view's local space,
 * and clamps it to the map's edges. OnBeginDrag records both starting points; without it OnDrag
 * does nothing.
 */
#include "menus/older/level_map_drag.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_event_data.h"

ENGINE_REGISTER(LevelMapDrag)
void LevelMapDrag::Reflect(engine::TypeBuilder<LevelMapDrag>& t) { t.Field("content", &LevelMapDrag::content); }

engine::RectTransform* LevelMapDrag::View() { return engine::ComponentCast<engine::RectTransform>(transform); }

void LevelMapDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* view = View();
    if (!IsActiveAndEnabled() || !content || !view) return;
    // A scroll still running would keep writing anchoredPosition against the finger.
    engine::Tweens::Kill(content.Get());
    pointerStart_ = view->ScreenToLocalPoint(eventData.position);
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
}

void LevelMapDrag::OnDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* view = View();
    if (!dragging_ || !content || !view) return;
    // Worked out from the starting points each time, so clamping in one event adds no error to the
    // next.
    engine::Vector2 position = contentStart_ + (view->ScreenToLocalPoint(eventData.position) - pointerStart_);
    // Left and up the map may go until its far edge meets the view's; right and down until its
    // top-left corner meets the view's.
    const engine::Vector2 size = content->GetRect().Size();
    const engine::Vector2 viewSize = view->GetRect().Size();
    // With a view 1000 wide and a map 3000 wide, x runs from -2000 to 0. A drag starting at -2200
    // lowers the limit to -2200, so the map does not jump.
    const float minX = std::min({0.0f, viewSize.x - size.x, contentStart_.x});
    const float maxX = std::max(0.0f, contentStart_.x);
    const float minY = std::min(0.0f, contentStart_.y);
    const float maxY = std::max({0.0f, size.y - viewSize.y, contentStart_.y});
    content->anchoredPosition = {std::clamp(position.x, minX, maxX), std::clamp(position.y, minY, maxY)};
}

void LevelMapDrag::OnEndDrag(engine::PointerEventData&) { dragging_ = false; }
