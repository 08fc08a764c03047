/*
 * Shows a pager's state as a set of small images, one for each page, with the current page's image
 * given a different sprite or colour. Start prepares the parent and, if needed, a template, then
 * forces a full refresh. Later refreshes go through FreshPointIndex, which first sees to the
 * number of points and then to their look, while FreshPositions lays them out. The pager is just
 * read here, never changed.
 */
#include "services/promotion/views/promot_scroll_list_page_point.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "services/promotion/views/promot_scroll_list_page_select.h"

ENGINE_REGISTER_AS(Lumora::PromotScrollListPagePoint, "PromotScrollListPagePoint")
void Lumora::PromotScrollListPagePoint::Reflect(engine::TypeBuilder<PromotScrollListPagePoint>& t) {
    // FreshPointIndex is registered through a lambda that drops the argument and refreshes without
    // force. pointInitPosition is left out because FreshPositions computes it.
    t.Field("scrollPageSelect", &PromotScrollListPagePoint::scrollPageSelect)
        .Field("alwayFreshPointState", &PromotScrollListPagePoint::alwayFreshPointState)
        .Field("spriteChangeState", &PromotScrollListPagePoint::spriteChangeState)
        .Field("useNativeSize", &PromotScrollListPagePoint::useNativeSize)
        .Field("spriteOn", &PromotScrollListPagePoint::spriteOn)
        .Field("spriteOff", &PromotScrollListPagePoint::spriteOff)
        .Field("colorChangeState", &PromotScrollListPagePoint::colorChangeState)
        .Field("colorOn", &PromotScrollListPagePoint::colorOn)
        .Field("colorOff", &PromotScrollListPagePoint::colorOff)
        .Field("setPointPosiiton", &PromotScrollListPagePoint::setPointPosiiton)
        .Field("alwaySetPointPosition", &PromotScrollListPagePoint::alwaySetPointPosition)
        .Field("pointOffset", &PromotScrollListPagePoint::pointOffset)
        .Field("positionAlignment", &PromotScrollListPagePoint::positionAlignment)
        .Field("pointTemplate", &PromotScrollListPagePoint::pointTemplate)
        .Field("pointParent", &PromotScrollListPagePoint::pointParent)
        .Field("pointList", &PromotScrollListPagePoint::pointList)
        .Method("FreshPointIndex", [](PromotScrollListPagePoint& self, const engine::Variant&) { self.FreshPointIndex(false); })
        .Method("FreshPositions", &PromotScrollListPagePoint::FreshPositions);
}

namespace Lumora {
namespace {

// Gives null for a null component as well as for an object without a rect transform, so callers
// need one check.
engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->gameObject->transform) : nullptr;
}

}  // namespace

void PromotScrollListPagePoint::Start() {
    if (!pointParent) pointParent = RectOf(this);
    // A template is built here just for points that take their picture and size from a sprite. In
    // other setups without a template, the points already in pointList are all there are.
    if (!pointTemplate && spriteChangeState && useNativeSize) {
        engine::GameObject* object = engine::GameObject::Create("PagePoint", gameObject->GetScene());
        object->AddComponent<engine::RectTransform>();
        object->SetLayer(gameObject->Layer());
        if (pointParent) object->transform->SetParent(pointParent.Get(), false);
        auto* image = object->AddComponent<engine::Image>();
        image->sprite = spriteOn;
        // Points are mere display and must not catch pointer input meant for what lies beneath.
        image->raycastTarget = false;
        // The preferred size follows from the sprite, so the sprite has to be set before.
        if (auto* rect = RectOf(image)) rect->SetSizeDelta(image->PreferredSize());
        pointTemplate = image;
        object->SetActive(false);  // a pattern for the points, not one of them
    }
    // Forced, so that sprites and colours are written even where they seem to match already.
    FreshPointIndex(true);
}

// Polling is optional. With both flags off, the points wait for a call to FreshPointIndex or
// FreshPositions.
void PromotScrollListPagePoint::Update() {
    if (alwayFreshPointState) FreshPointIndex(false);
    if (alwaySetPointPosition) FreshPositions();
}

// Five pages want five points; a single page, or no pager at all, wants none.
int PromotScrollListPagePoint::WantedPoints() const {
    int pages = scrollPageSelect ? scrollPageSelect->maxPage() : 0;
    return pages == 1 ? 0 : pages;  // one page needs no points
}

// The count is settled before the marking, so that new pages have their points by the time the
// current one is looked up.
void PromotScrollListPagePoint::FreshPointIndex(bool ignorePreState) {
    if (!scrollPageSelect) return;
    CheckPointCount(ignorePreState);
    bool missing = false;
    int page = scrollPageSelect->nowPage();
    for (size_t i = 0; i < pointList.size(); ++i) {
        if (!pointList[i]) {
            missing = true;
            continue;
        }
        SetPointState(pointList[i].Get(), static_cast<int>(i) == page, ignorePreState);
    }
    // Done after the loop because it removes the empty entries and makes replacements, which
    // changes the very list being walked.
    if (missing) CheckPointCount(true);
}

void PromotScrollListPagePoint::CheckPointCount(bool ignorePreState) {
    int wanted = WantedPoints();
    // Without force, a list that is long enough ends the check here, so a refresh in each frame
    // neither copies nor moves points.
    if (!ignorePreState && static_cast<int>(pointList.size()) >= wanted) return;
    MakePoints(pointList, pointTemplate.Get(), pointParent.Get(), wanted);
    // The starting position depends on the page count, so new points call for a new layout of the
    // whole row.
    FreshPositions();
}

void PromotScrollListPagePoint::MakePoints(std::vector<engine::Ref<engine::Image>>& list, engine::Image* pointTemplate,
                                           engine::RectTransform* parent, int count) {
    // Empty refs are dropped first; otherwise they would count as points and too few would be
    // made.
    std::erase_if(list, [](const auto& point) { return !point; });
    if (static_cast<int>(list.size()) < count && pointTemplate) {
        engine::GameObject* source = pointTemplate->gameObject;
        // Copies are made from an active template.
        if (!source->ActiveSelf()) source->SetActive(true);
        while (static_cast<int>(list.size()) < count) {
            engine::GameObject* copy = engine::Instantiate(source);
            if (parent && copy->transform->Parent() != parent) copy->transform->SetParent(parent, false);
            // Set after the change of parent, so the copy ends with the template's own local
            // scale.
            copy->transform->SetLocalScale(source->transform->LocalScale());
            list.push_back(copy->GetComponent<engine::Image>());
        }
        // A template with a parent would show up as an extra point, so it is hidden. One without a
        // parent is left active.
        if (source->transform->Parent() && source->ActiveSelf()) source->SetActive(false);
    }
    // Surplus points are switched off and kept for reuse. SetActive is called just where the state
    // differs.
    for (size_t i = 0; i < list.size(); ++i) {
        bool active = static_cast<int>(i) < count;
        if (list[i] && list[i]->gameObject->ActiveSelf() != active) list[i]->gameObject->SetActive(active);
    }
}

void PromotScrollListPagePoint::FreshPositions() {
    if (!setPointPosiiton || !scrollPageSelect) return;
    // The distance from the first point to the last: n points have n - 1 gaps, so 5 pages at 50
    // span 200.
    engine::Vector2 total = pointOffset * static_cast<float>(scrollPageSelect->maxPage() - 1);
    // The alignment values run row by row in threes, so 4 means column 1 and row 1, the middle
    // centre.
    int column = static_cast<int>(positionAlignment) % 3;  // left, centre, right
    int row = static_cast<int>(positionAlignment) / 3;     // upper, middle, lower
    // With a span of 200, left starts at 0, centre at -100 and right at -200. Centred points then
    // stand at -100, -50, 0, 50 and 100, and right-aligned ones end at 0.
    pointInitPosition.x = column == 0 ? 0 : column == 1 ? -total.x / 2 : -total.x;
    pointInitPosition.y = row == 0 ? -total.y : row == 1 ? -total.y / 2 : 0;
    for (size_t i = 0; i < pointList.size(); ++i)
        if (auto* rect = RectOf(pointList[i].Get()))
            rect->SetAnchoredPosition(pointInitPosition + pointOffset * static_cast<float>(i));
}

// Sprite and colour are independent ways of marking, and both may be in use.
void PromotScrollListPagePoint::SetPointState(engine::Image* point, bool on, bool ignorePreState) {
    if (!point) return;
    if (spriteChangeState) {
        engine::Sprite* sprite = on ? spriteOn.Get() : spriteOff.Get();
        // Writes just on a change, since this can run in each frame; ignorePreState overrides
        // that.
        if (ignorePreState || point->sprite.Get() != sprite) {
            point->sprite = sprite;
            // The on and off sprites may differ in size, so the point is resized together with the
            // change of sprite.
            if (useNativeSize)
                if (auto* rect = RectOf(point)) rect->SetSizeDelta(point->PreferredSize());
        }
    }
    if (colorChangeState) {
        engine::Color color = on ? colorOn : colorOff;
        if (ignorePreState || point->color != color) point->color = color;
    }
}

}  // namespace Lumora
