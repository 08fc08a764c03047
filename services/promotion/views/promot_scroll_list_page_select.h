#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_event.h"
#include "framework/ui/i_paged_scroll_list.h"

namespace Lumora {

class PromotScrollList;

// Turns a scroll view into pages of `pageElementCount` games: the content follows the finger, the
// page follows how far it moved, a short quick flick turns one page, and otherwise the content
// glides to its page (smoothly, or at a constant speed). Sits on the scroll view's object, so it
// receives the same drags. Values are scroll distances along the view's one axis, counted from
// where the content stood when the pager started.
class PromotScrollListPageSelect : public engine::Behaviour,
                                   public IPagedScrollList,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
    ENGINE_COMPONENT(PromotScrollListPageSelect, engine::Behaviour)
public:
    engine::UIEvent pageChangeEvent;
    engine::Ref<PromotScrollList> scrollList;
    int pageElementCount = 1;
    float pageOffset = 100;
    bool dragging = false;
    float forceLinerMoveTime = -1;
    float smoothTime = 0.2f;
    float quickPageStepDuration = 0.25f;
    float quickPageStepMinOffset = 30;

    // The list's scroll view when it has one, else the one set here.
    engine::ScrollRect* scrollRect();
    void scrollRect(engine::ScrollRect* value) { scrollRect_ = value; }
    int nowPage() const { return nowPage_; }
    // Stores the page and raises the change event, also when unchanged.
    void nowPage(int value);
    int maxPage() const { return maxPage_; }
    // A changed count (at least 1) re-clamps the page.
    void maxPage(int value);
    bool inSnapingPosition() const { return inSnapingPosition_; }

    void SetAndClampNowPageIndex(int pageIndex, bool withoutAnimation);
    void PageStep(int step, bool withoutAnimation) { SetAndClampNowPageIndex(nowPage_ + step, withoutAnimation); }
    void SetMaxPage(int totalCount);
    void SetMaxPage(int totalCount, int countPerPage);
    void FixToPagePosition();
    float PageValue(int pageIndex) const { return pageOffset * static_cast<float>(pageIndex); }
    float NowPageValue() const { return PageValue(nowPage_); }
    int GetPageOffset(float distance) const;
    int GetElementPageIndex(int gameIndex) const { return gameIndex / PerPage(); }
    float GetMoveOffset();
    float nowValue();
    void nowValue(float value);

    // The idle auto-action's view of the pages.
    int NowPage() const override { return nowPage_; }
    int MaxPage() const override { return maxPage_; }
    void SetAndClampNowPageIndex(int pageIndex) override { SetAndClampNowPageIndex(pageIndex, false); }
    void PageStep(int step) override { PageStep(step, false); }

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Start() override;
    void Update() override;

private:
    void InitIfNeeded();
    void FreshMaxPage();
    void Snap(float deltaTime);
    // The content's position along the scroll axis; false when the view has no usable axis.
    bool ReadRaw(float& value);
    void WriteRaw(float value);
    int PerPage() const { return pageElementCount > 0 ? pageElementCount : 1; }

    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Ref<engine::ScrollRect> reportedView_;
    int nowPage_ = 0;
    int maxPage_ = 5;
    bool inSnapingPosition_ = false;
    float velocity = 0;
    float moveOffset = 0;
    float oldPagePosition = 0;
    float nowPointDownTime = 0;
    int oldPage = 0;
    bool inited = false;
    float initOffset = 0;
    float oldValue = 0;
    float tempTargetValue = 0;
};

}  // namespace Lumora
