/*
 * Counts down while the screen has no touches and makes an automatic step when the countdown drops
 * below zero. Update drives CheckTimeValues, which calls TriggerAutoAction; that restarts the
 * countdown, steps the paged list, scrolls the content and then raises the extra event. StepPage
 * and ScrollContent share moveDirection, so a Yoyo turn made by the first is already in force for
 * the second.
 */
#include "framework/ui/empty_touch_auto_action_deal.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/tween/tweens.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/ui/i_paged_scroll_list.h"
#include "framework/ui/scroll_rect_adjust.h"

using engine::Vector2;

ENGINE_REGISTER(EmptyTouchAutoActionDeal)
void EmptyTouchAutoActionDeal::Reflect(engine::TypeBuilder<EmptyTouchAutoActionDeal>& t) {
    t.Field("ignoreTimeScale", &EmptyTouchAutoActionDeal::ignoreTimeScale)
        .Field("actionIntervalAfterPointUp", &EmptyTouchAutoActionDeal::actionIntervalAfterPointUp)
        .Field("actionIntervalAfterPreAction", &EmptyTouchAutoActionDeal::actionIntervalAfterPreAction)
        .Field("detectTouchDelay", &EmptyTouchAutoActionDeal::detectTouchDelay)
        .Field("addtionActionAfterAutoAction", &EmptyTouchAutoActionDeal::addtionActionAfterAutoAction)
        .Field("moveDirection", &EmptyTouchAutoActionDeal::moveDirection)
        .Field("moveLoopType", &EmptyTouchAutoActionDeal::moveLoopType)
        .Field("pageSelect", &EmptyTouchAutoActionDeal::pageSelect)
        .Field("scrollRect", &EmptyTouchAutoActionDeal::scrollRect)
        .Field("elementOffset", &EmptyTouchAutoActionDeal::elementOffset)
        .Field("scrollContentTweenDuration", &EmptyTouchAutoActionDeal::scrollContentTweenDuration)
        .Field("alwayCaculatePositionRange", &EmptyTouchAutoActionDeal::alwayCaculatePositionRange)
        .Field("scrollAxis", &EmptyTouchAutoActionDeal::scrollAxis, engine::ReadOnlyAttribute{})
        .Field("contentPositionRange", &EmptyTouchAutoActionDeal::contentPositionRange, engine::ReadOnlyAttribute{})
        .Field("testInfo", &EmptyTouchAutoActionDeal::testInfo)
        .Method("TriggerAutoAction", &EmptyTouchAutoActionDeal::TriggerAutoAction)
        .Method("Reset", &EmptyTouchAutoActionDeal::Reset);
}

namespace {

// The result indexes a Vector2: 0 reads x for horizontal, 1 reads y for vertical.
int AxisIndex(engine::RectTransform::Axis axis) { return axis == engine::RectTransform::Axis::Vertical ? 1 : 0; }

// Default stream formatting drops trailing zeros, so 2.0f gives "2" and 0.5f gives "0.5".
std::string Plain(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Keeps one digit after the point even for whole values, so 1.96f gives "2.0".
std::string OneDecimal(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

}  // namespace

int EmptyTouchAutoActionDeal::currentScreenTouchCount() { return engine::Input::TouchCount(); }

float EmptyTouchAutoActionDeal::deltaTime() const {
    return ignoreTimeScale ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
}

// With 2 and 1 the first step comes after 2 seconds and later ones follow 1 second apart; with 0
// and 1 the first wait is 1 second too.
float EmptyTouchAutoActionDeal::IdleWait() const {
    return actionIntervalAfterPointUp > 0 ? actionIntervalAfterPointUp : actionIntervalAfterPreAction;
}

// pageSelect can refer to any Behaviour, so the cast decides whether it can be paged. The result
// is null when the reference is empty or the component is no IPagedScrollList.
IPagedScrollList* EmptyTouchAutoActionDeal::PagedList() const {
    return dynamic_cast<IPagedScrollList*>(pageSelect.Get());
}

void EmptyTouchAutoActionDeal::Start() {
    detectTouchDelayLeft = detectTouchDelay;
    nextActionTimeLeft = IdleWait();
}

// The countdown runs first so that the test text shows this frame's values.
void EmptyTouchAutoActionDeal::Update() {
    CheckTimeValues();
    FreshTestInfo();
}

void EmptyTouchAutoActionDeal::CheckTimeValues() {
    float dt = deltaTime();
    if (detectTouchDelayLeft > 0) detectTouchDelayLeft -= dt;
    if (currentScreenTouchCount() == 0) {
        nextActionTimeLeft -= dt;
        // The comparison is strict: a countdown that lands exactly on 0 fires on the next frame
        // with time passing.
        if (nextActionTimeLeft < 0) TriggerAutoAction();
    } else {
        // Refilled on each frame with a touch, so the wait is measured from the last such frame
        // and not from the moment the finger came down.
        nextActionTimeLeft = IdleWait();
    }
}

void EmptyTouchAutoActionDeal::TriggerAutoAction() {
    // Must come before ScrollContent, which limits its tween to this value. Set here rather than
    // in CheckTimeValues, it also restarts the wait when the action is triggered from elsewhere.
    nextActionTimeLeft = actionIntervalAfterPreAction;
    StepPage();
    ScrollContent();
    addtionActionAfterAutoAction.Invoke();
}

void EmptyTouchAutoActionDeal::StepPage() {
    IPagedScrollList* pages = PagedList();
    if (!pages) return;
    int page = pages->NowPage();
    // Pages count from 0, so with 5 pages the forward end is page 4 and the backward end is page
    // 0.
    bool atEnd = (moveDirection == 1 && page >= pages->MaxPage() - 1) || (moveDirection == -1 && page == 0);
    if (!atEnd) {
        pages->PageStep(moveDirection);
    } else if (moveLoopType == LoopType::Yoyo) {
        moveDirection = -moveDirection;
        pages->PageStep(moveDirection);
    } else {
        // Restart wraps to the opposite end: going forward from page 4 of 5 leads to page 0, going
        // backward from page 0 leads to page 4.
        pages->SetAndClampNowPageIndex(page != 0 ? 0 : pages->MaxPage() - 1);
    }
}

// Sets the axis and the range together, since the range only has meaning along that axis.
void EmptyTouchAutoActionDeal::CaculateScrollRectContentPositionRange() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    int axis = ScrollRectAdjust::GetScrollRectDirectionAxis(scroll);
    scrollAxis = axis == 1 ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal;
    contentPositionRange = ScrollRectAdjust::GetPositionRange(scroll, scroll->content.Get(), axis);
}

void EmptyTouchAutoActionDeal::ScrollContent() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    // The range is kept between scrolls, so content that changes size at run time needs
    // alwayCaculatePositionRange. A range that really is (0, 0) is simply computed again each
    // time.
    if (alwayCaculatePositionRange || contentPositionRange == Vector2{0, 0}) CaculateScrollRectContentPositionRange();
    // The running tween is completed before the position is read, because a position taken in
    // mid-scroll would shift the next target off the element steps.
    if (preTweener.IsActive()) preTweener.Complete();
    preTweener = {};
    engine::Ref<engine::RectTransform> content = scroll->content;
    if (!content) return;

    int axis = AxisIndex(scrollAxis);
    float position = content->anchoredPosition[axis];
    float low = contentPositionRange.x;
    float high = contentPositionRange.y;
    // Take a range of -300 to 0, an offset of 100 and direction -1. From -250 the target is -350,
    // clamped to -300. From -300 the end is reached: Restart goes to 0, while Yoyo turns the
    // direction to 1 and goes to -200.
    bool atEnd = (moveDirection == -1 && position <= low) || (moveDirection == 1 && position >= high);
    float target;
    if (!atEnd) {
        target = position + static_cast<float>(moveDirection * elementOffset);
    } else if (moveLoopType == LoopType::Yoyo) {
        moveDirection = -moveDirection;
        target = position + static_cast<float>(moveDirection * elementOffset);
    } else {
        target = position <= low ? high : low;
    }
    target = engine::Mathf::Clamp(target, low, high);

    // Never longer than the wait, so that one scroll ends before the next begins.
    float seconds = std::min(scrollContentTweenDuration, nextActionTimeLeft);
    // Both callbacks capture a Ref and test it, so they touch nothing once the content is gone.
    // SetUpdate receives the flag that deltaTime uses, to keep the scroll and the wait on the same
    // clock.
    preTweener = engine::Tweens::To(
                     [content, axis] { return content ? content->anchoredPosition[axis] : 0.0f; },
                     [content, axis](float value) {
                         if (content) content->anchoredPosition[axis] = value;
                     },
                     target, seconds)
                     .SetTarget(content.Get())
                     .SetUpdate(ignoreTimeScale);
}

// A paged list takes precedence: when one is found the method returns, and scrollRect, scrollAxis
// and elementOffset keep their earlier values. Otherwise the first scroll view is used, and one
// element's size plus spacing becomes the step.
void EmptyTouchAutoActionDeal::Reset() {
    for (engine::Behaviour* behaviour : GetComponentsInChildren<engine::Behaviour>(true)) {
        if (dynamic_cast<IPagedScrollList*>(behaviour)) {
            pageSelect = behaviour;
            return;
        }
    }
    engine::ScrollRect* scroll = GetComponentInChildren<engine::ScrollRect>(true);
    scrollRect = scroll;
    if (!scroll) return;
    int axis = ScrollRectAdjust::GetScrollRectDirectionAxis(scroll);
    scrollAxis = axis == 1 ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal;
    engine::RectTransform* content = scroll->content.Get();
    if (!content) return;
    if (auto* grid = content->gameObject->GetComponent<engine::GridLayoutGroup>()) {
        // The cast drops the fraction: a cell of 120.5 with spacing 8 gives 128.
        elementOffset = static_cast<int>(grid->cellSize[axis] + grid->spacing[axis]);
        return;
    }
    if (content->ChildCount() == 0) return;
    // Only the first child is measured, so the step fits lists whose elements share one size. A
    // LayoutElement's preferred size takes precedence over the current rectangle.
    engine::Transform* first = content->GetChild(0);
    float size = 0;
    if (auto* element = first->gameObject->GetComponent<engine::LayoutElement>())
        size = axis == 1 ? element->preferredHeight : element->preferredWidth;
    else if (auto* rect = engine::ComponentCast<engine::RectTransform>(first))
        size = rect->GetRect().Size()[axis];
    // Without a layout group the spacing counts as 0; a child of 90 with spacing 10 gives a step
    // of 100.
    auto* line = content->gameObject->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    elementOffset = static_cast<int>((line ? line->spacing : 0) + size);
}

void EmptyTouchAutoActionDeal::FreshTestInfo() {
    engine::Text* text = testInfo.Get();
    if (!text) return;
    text->text = gameObject->Name() + " -> TouchDelay " + Plain(detectTouchDelay) + " -> DelayLeft " +
                 OneDecimal(detectTouchDelayLeft) + " -> AfterPointUp " + Plain(actionIntervalAfterPointUp) +
                 "\n-> actionInterval " + Plain(actionIntervalAfterPreAction) + " -> nextTimeLeft " +
                 OneDecimal(nextActionTimeLeft) + ", Count1 " + std::to_string(currentScreenTouchCount());
}
