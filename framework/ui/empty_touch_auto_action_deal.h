#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

class IPagedScrollList;
namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

// Advances a list while nobody touches the screen: after an idle interval it steps a paged list
// to its next page and scrolls a scroll view by one element, then repeats at a fixed interval
// until a finger comes down, which starts the wait again.
class EmptyTouchAutoActionDeal : public engine::Behaviour {
    ENGINE_COMPONENT(EmptyTouchAutoActionDeal, engine::Behaviour)
public:
    enum class LoopType { Restart = 0, Yoyo = 1 };

    bool ignoreTimeScale = true;
    // Idle seconds after the last touch before the first action; 0 or less: actionIntervalAfterPreAction.
    float actionIntervalAfterPointUp = 2;
    float actionIntervalAfterPreAction = 1;
    float nextActionTimeLeft = -1;
    float detectTouchDelay = 0;
    float detectTouchDelayLeft = 0;
    engine::UIEvent addtionActionAfterAutoAction;
    int moveDirection = 1;
    LoopType moveLoopType = LoopType::Restart;
    // A component that is an IPagedScrollList; optional.
    engine::Ref<engine::Behaviour> pageSelect;
    engine::Ref<engine::ScrollRect> scrollRect;
    int elementOffset = 100;
    float scrollContentTweenDuration = 0.5f;
    bool alwayCaculatePositionRange = false;
    engine::RectTransform::Axis scrollAxis = engine::RectTransform::Axis::Horizontal;
    // Lowest and highest anchored position of the content along the axis; (0, 0): not computed.
    engine::Vector2 contentPositionRange;
    engine::Tweener preTweener;
    engine::Ref<engine::Text> testInfo;

    void TriggerAutoAction();
    void CheckTimeValues();
    void CaculateScrollRectContentPositionRange();
    // Content-tool set-up from the object and its children.
    void Reset();
    void FreshTestInfo();
    static int currentScreenTouchCount();
    float deltaTime() const;

    void Start() override;
    void Update() override;

private:
    IPagedScrollList* PagedList() const;
    void StepPage();
    void ScrollContent();
    float IdleWait() const;
};
