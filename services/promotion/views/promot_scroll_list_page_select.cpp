/*
 * Snaps a scroll view to whole pages and keeps track of the page shown. Update does the moving:
 * while a drag lasts it derives the page from the distance dragged, and otherwise Snap brings the
 * content to the current page. The drag handlers record where a drag began and decide at its end
 * whether it was a flick. Positions are relative to initOffset, the content's place at first use,
 * and go through the nowValue pair. pageChangeEvent tells listeners to look at the page again.
 */
#include "services/promotion/views/promot_scroll_list_page_select.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "services/promotion/net/promot_debug.h"
#include "services/promotion/views/promot_scroll_list.h"

ENGINE_REGISTER_AS(Lumora::PromotScrollListPageSelect, "PromotScrollListPageSelect")
void Lumora::PromotScrollListPageSelect::Reflect(engine::TypeBuilder<PromotScrollListPageSelect>& t) {
    t.Field("pageChangeEvent", &PromotScrollListPageSelect::pageChangeEvent)
        .Field("scrollList", &PromotScrollListPageSelect::scrollList)
        .Field("scrollRect", &PromotScrollListPageSelect::scrollRect_)
        .Field("pageElementCount", &PromotScrollListPageSelect::pageElementCount)
        .Field("nowPage", &PromotScrollListPageSelect::nowPage_)
        .Field("maxPage", &PromotScrollListPageSelect::maxPage_)
        .Field("pageOffset", &PromotScrollListPageSelect::pageOffset)
        .Field("forceLinerMoveTime", &PromotScrollListPageSelect::forceLinerMoveTime)
        .Field("smoothTime", &PromotScrollListPageSelect::smoothTime)
        .Field("quickPageStepDuration", &PromotScrollListPageSelect::quickPageStepDuration)
        .Field("quickPageStepMinOffset", &PromotScrollListPageSelect::quickPageStepMinOffset)
        .Method("PageStep", [](PromotScrollListPageSelect& self, const engine::Variant& step) { self.PageStep(step.AsInt(), false); })
        .Method("SetAndClampNowPageIndex",
                [](PromotScrollListPageSelect& self, const engine::Variant& page) {
                    self.SetAndClampNowPageIndex(page.AsInt(), false);
                })
        .Method("FixToPagePosition", &PromotScrollListPageSelect::FixToPagePosition);
}

namespace Lumora {

// The list's own scroll rect takes precedence and replaces the stored one; without a list the
// stored one is used.
engine::ScrollRect* PromotScrollListPageSelect::scrollRect() {
    if (scrollList && scrollList->scrollRect && scrollList->scrollRect != scrollRect_) scrollRect_ = scrollList->scrollRect;
    return scrollRect_.Get();
}

// Stores the page as given, without a range check. SetAndClampNowPageIndex is the way in for
// values that may be out of range.
void PromotScrollListPageSelect::nowPage(int value) {
    nowPage_ = value;
    pageChangeEvent.Invoke();
}

void PromotScrollListPageSelect::maxPage(int value) {
    if (value == maxPage_) return;
    maxPage_ = std::max(value, 1);
    // Fewer pages can leave the current page past the end: going from 5 pages to 3 turns page 4
    // into page 2.
    SetAndClampNowPageIndex(nowPage_, false);
}

void PromotScrollListPageSelect::SetAndClampNowPageIndex(int pageIndex, bool withoutAnimation) {
    int page = std::clamp(pageIndex, 0, std::max(maxPage_ - 1, 0));
    if (page != nowPage_) nowPage_ = page;
    // Fires even when the page stays the same, because the page count may have changed; listeners
    // must cope with repeated calls. Without the jump below, Snap moves the content over the next
    // frames.
    pageChangeEvent.Invoke();
    if (withoutAnimation) FixToPagePosition();
}

// Rounds up: at 5 per page, 11 items give 10 / 5 + 1 = 3 pages and 10 items give 2. For no items
// -1 / 5 is cut to 0, which still gives 1 page.
void PromotScrollListPageSelect::SetMaxPage(int totalCount) { maxPage((totalCount - 1) / PerPage() + 1); }

void PromotScrollListPageSelect::SetMaxPage(int totalCount, int countPerPage) {
    pageElementCount = countPerPage;
    int pages = (totalCount - 1) / PerPage() + 1;
    if (pages != maxPage_) maxPage(pages);
}

void PromotScrollListPageSelect::FixToPagePosition() { nowValue(NowPageValue()); }

// Rounds to the nearest page, so one changes about halfway. With a pageOffset of -800, a move of
// -500 is 0.625 and counts as 1, while -300 counts as 0. Moves with the sign of pageOffset lead
// forward.
int PromotScrollListPageSelect::GetPageOffset(float distance) const {
    if (pageOffset == 0) return 0;
    return engine::Mathf::RoundToInt(distance / pageOffset);
}

float PromotScrollListPageSelect::GetMoveOffset() { return nowValue() - oldPagePosition; }

float PromotScrollListPageSelect::nowValue() {
    InitIfNeeded();
    float raw = 0;
    return ReadRaw(raw) ? raw - initOffset : 0;
}

void PromotScrollListPageSelect::nowValue(float value) {
    InitIfNeeded();
    WriteRaw(initOffset + value);
}

// Reads the content's position along the scroll axis. It returns false when there is no view, no
// content or no axis, and then nowValue reads 0 and writes nothing.
bool PromotScrollListPageSelect::ReadRaw(float& value) {
    engine::ScrollRect* view = scrollRect();
    if (!view || !view->content) return false;
    // Equal flags mean both directions or neither. Both are reported and treated as horizontal;
    // neither leaves nothing to read.
    if (view->horizontal == view->vertical) {
        if (reportedView_.Get() != view) {
            reportedView_ = view;  // once per view, not every frame
            PromotDebug::LogError(view->gameObject->Name() + "->  Error Scroll Direction Config! ->", this);
        }
        if (!view->horizontal) return false;
    }
    value = view->content->anchoredPosition[view->horizontal ? 0 : 1];
    return true;
}

void PromotScrollListPageSelect::WriteRaw(float value) {
    float unused = 0;
    // Serves as the check that view, content and axis exist before they are used below.
    if (!ReadRaw(unused)) return;
    engine::ScrollRect* view = scrollRect();
    engine::Vector2 position = view->content->anchoredPosition;
    position[view->horizontal ? 0 : 1] = value;
    view->content->SetAnchoredPosition(position);
}

// Called from Start, Update, OnDrag and both nowValue overloads, so whichever comes first does the
// set-up.
void PromotScrollListPageSelect::InitIfNeeded() {
    if (inited) return;
    // Set before the work, because nowValue(0) below comes back into this method and would
    // otherwise recurse without end.
    inited = true;
    if (engine::ScrollRect* view = scrollRect()) {
        // Gliding on or springing back would fight the snapping.
        if (view->inertia) {
            view->inertia = false;
            PromotDebug::LogError(view->gameObject->Name() + " -> inertia switched off for page snapping", this);
        }
        if (view->movementType == engine::ScrollRect::MovementType::Elastic) {
            view->movementType = engine::ScrollRect::MovementType::Unrestricted;
            PromotDebug::LogError(view->gameObject->Name() + " -> elastic movement made unrestricted for page snapping", this);
        }
    }
    float raw = 0;
    // The content's position at this moment becomes the zero point for the page positions.
    initOffset = ReadRaw(raw) ? raw : 0;
    nowValue(0);
    pageChangeEvent.Invoke();
    FreshMaxPage();
}

void PromotScrollListPageSelect::FreshMaxPage() {
    // With a scroll rect but no list there is nothing to count, so the page count stays as
    // SetMaxPage or the settings left it.
    if (!scrollList && scrollRect()) return;
    int count = scrollList ? static_cast<int>(scrollList->infos.size()) : 0;
    maxPage((count - 1) / PerPage() + 1);
}

void PromotScrollListPageSelect::Start() { InitIfNeeded(); }

void PromotScrollListPageSelect::OnDrag(engine::PointerEventData&) {
    // Just the first event of a drag records the starting values; Update follows the movement from
    // there.
    if (dragging) return;
    InitIfNeeded();
    oldValue = nowValue();
    oldPagePosition = oldValue;
    oldPage = nowPage_;
    nowPointDownTime = 0;
    dragging = true;
}

void PromotScrollListPageSelect::OnEndDrag(engine::PointerEventData&) {
    if (!dragging) return;
    dragging = false;
    moveOffset = GetMoveOffset();
    // A flick is a quick move that was too short to change the page by rounding: it has to end
    // within quickPageStepDuration and cover at least quickPageStepMinOffset. In other cases the
    // page chosen during the drag stands.
    bool flick = nowPage_ == oldPage && nowPointDownTime < quickPageStepDuration &&
                 std::abs(moveOffset) >= quickPageStepMinOffset;
    // A move with the sign of pageOffset goes forward: -60 at a pageOffset of -800 leads to the
    // next page. The clamp holds at the first and last page.
    if (flick) SetAndClampNowPageIndex(pageOffset * moveOffset > 0 ? nowPage_ + 1 : nowPage_ - 1, false);
    moveOffset = 0;
    oldValue = NowPageValue();
}

void PromotScrollListPageSelect::Update() {
    InitIfNeeded();
    // Picks up games added to the list since the last frame.
    FreshMaxPage();
    // Unscaled time keeps the paging alive while the game is paused.
    float deltaTime = engine::Time::unscaledDeltaTime;
    if (dragging) {
        nowPointDownTime += deltaTime;
        moveOffset = GetMoveOffset();
        // Counted from the page at the start of the drag. Counting from nowPage_, which changes on
        // the way, would add the same distance again in each frame.
        SetAndClampNowPageIndex(oldPage + GetPageOffset(moveOffset), false);
        nowValue(oldValue + moveOffset);
        return;
    }
    Snap(deltaTime);
}

void PromotScrollListPageSelect::Snap(float deltaTime) {
    tempTargetValue = NowPageValue();
    float current = nowValue();
    // Exact comparison works because the last step writes the target value itself.
    if (current == tempTargetValue) {
        inSnapingPosition_ = false;
        return;
    }
    // The target is the default step, used once the smoothed movement is within 0.1. SmoothDamp
    // alone would creep closer without a definite end.
    float next = tempTargetValue;
    if (forceLinerMoveTime > 0) {
        // Constant speed of one page per forceLinerMoveTime: with pages of 800, 0.4 seconds and a
        // frame of 0.02 it moves 40, and two pages take twice as long.
        next = engine::Mathf::MoveTowards(current, tempTargetValue, std::abs(pageOffset) / forceLinerMoveTime * deltaTime);
    } else if (std::abs(tempTargetValue - current) > 0.1f) {
        next = engine::Mathf::SmoothDamp(current, tempTargetValue, velocity, smoothTime,
                                         std::numeric_limits<float>::infinity(), deltaTime);
    }
    nowValue(next);
    inSnapingPosition_ = true;
}

}  // namespace Lumora
