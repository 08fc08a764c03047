/*
 * Maps a fraction to a knob height between two stop markers, changing only the y coordinate.
 */
#include "vehicles/ui_contr_mover.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(UIContrMover)
void UIContrMover::Reflect(engine::TypeBuilder<UIContrMover>& t) {
    t.Field("downPoint", &UIContrMover::downPoint)
        .Field("upPoint", &UIContrMover::upPoint)
        .Field("moverImage", &UIContrMover::moverImage)
        .Field("pecent", &UIContrMover::pecent)
        .Field("canUse", &UIContrMover::canUse)
        .Field("dtime", &UIContrMover::dtime)
        .Method("FreshPositionWithValue", &UIContrMover::FreshPositionWithValue)
        .Method("FreshPosition", &UIContrMover::FreshPosition);
}

void UIContrMover::FreshPositionWithValue(float _pecent) {
    if (!downPoint || !upPoint || !moverImage) return;
    auto* knob = engine::ComponentCast<engine::RectTransform>(moverImage->transform);
    if (!knob) return;
    // Anchored positions are compared directly, so the stops and the knob need the same parent and
    // anchors.
    float down = downPoint->anchoredPosition.y;
    float up = upPoint->anchoredPosition.y;
    // With stops at -40 and 60, 0.25 gives -15. The fraction is not clamped: 1.2 gives 80, past
    // the upper stop.
    knob->anchoredPosition = {knob->anchoredPosition.x, down + (up - down) * _pecent};
}
