/*
 * Builds a row of dot images, one per page of the selector, and marks the dot of the current page.
 * Start() schedules Creat(), which fills points and places the dots; Update() then sets their
 * sprites each frame from the selector's nowPage. Until Creat() has run, points is empty and the
 * work in Update() has no effect.
 */
#include "framework/ui/page_point1.h"

#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/page_select.h"

ENGINE_REGISTER(PagePoint1)
void PagePoint1::Reflect(engine::TypeBuilder<PagePoint1>& t) {
    t.Field("choosePoint", &PagePoint1::choosePoint)
        .Field("noChoosePoint", &PagePoint1::noChoosePoint)
        .Field("xDistance", &PagePoint1::xDistance)
        .Field("yDistance", &PagePoint1::yDistance)
        .Field("positionOffset", &PagePoint1::positionOffset)
        .Field("selector", &PagePoint1::selector)
        .Field("freashPositionInRuntime", &PagePoint1::freashPositionInRuntime)
        .Method("Creat", &PagePoint1::Creat)
        .Method("FreashPosition", &PagePoint1::FreashPosition)
        .Method("FreashPoint", &PagePoint1::FreashPoint);
}

namespace {

void ShowSprite(engine::Image& dot, engine::Sprite* sprite) {
    dot.SetSprite(sprite);
    // At the sprite's own size.
    dot.GetRectTransform()->SetSizeDelta(dot.PreferredSize());
}

}  // namespace

void PagePoint1::Start() {
    points.clear();
    // Creat is called by name, so the string has to match the name registered in Reflect().
    Invoke("Creat", 0.1f);
}

void PagePoint1::Creat() {
    // The old dots go first, so calling Creat() again after maxPage has changed rebuilds the row
    // instead of adding to it.
    for (auto& dot : points)
        if (dot) engine::Destroy(dot->gameObject);
    points.clear();
    if (!selector) {
        engine::Log::Warning("PagePoint1 has no selector: no page dots made", this);
        return;
    }
    for (int i = 0; i < selector->maxPage; ++i) {
        engine::GameObject* dot = engine::GameObject::Create("point" + std::to_string(i), gameObject->GetScene());
        auto* rect = engine::RectTransform::Ensure(dot);
        // The dot has no size until FreashPoint() gives it a sprite.
        rect->SetSizeDelta({0, 0});
        auto* image = dot->AddComponent<engine::Image>();
        rect->SetParent(transform, false);
        rect->SetLocalScale({1, 1, 1});
        points.emplace_back(image);
    }
    FreashPosition();
}

void PagePoint1::FreashPosition() {
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) continue;
        float index = static_cast<float>(i);
        // Each dot lies its index times the distance from the offset: with distances 10 and 0, dot
        // 3 sits 30 along x from positionOffset.
        points[i]->GetRectTransform()->SetAnchoredPosition(
            engine::Vector2{xDistance * index, yDistance * index} + positionOffset);
    }
}

void PagePoint1::FreashPoint() {
    if (points.empty()) return;
    // Every dot is reset before one is marked, so the previously marked dot need not be
    // remembered.
    for (auto& dot : points)
        if (dot) ShowSprite(*dot, noChoosePoint.Get());
    if (!selector) return;
    int page = selector->nowPage;
    // A page outside the row, such as page 5 with 5 dots, leaves all dots unmarked.
    if (page >= 0 && page < static_cast<int>(points.size()) && points[static_cast<size_t>(page)])
        ShowSprite(*points[static_cast<size_t>(page)], choosePoint.Get());
}

void PagePoint1::Update() {
    if (freashPositionInRuntime) FreashPosition();
    FreashPoint();
}
