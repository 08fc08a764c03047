/*
 * Ties one chosen pointer event to a batch of UITween calls: `type` picks the event, `useShow` the
 * direction and `ids` the targets.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

// Shows or hides a list of tween ids when its control is clicked, pressed or released.
class UITBtnTrigger : public engine::Behaviour,
                      public engine::IPointerClickHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerDownHandler {
    ENGINE_COMPONENT(UITBtnTrigger, engine::Behaviour)
public:
    // Each handler tests for exactly one of these values, so a full press, release and click on
    // the control runs Trigger once.
    enum class UITweenButtonEventType { OnClick = 0, OnUp = 1, OnDown = 2 };

    UITweenButtonEventType type = UITweenButtonEventType::OnClick;
    bool useShow = true;
    std::vector<std::string> ids{std::string()};

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void Trigger();
};
