#pragma once
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "menus/daily/daily_bonus_control.h"

// Slides the row of day cells so that the current day is in view (once, 0.2 s after start, or
// every frame when pinned). A row that fits in the window is not moved and cannot be dragged.
class DayLayoutMove : public engine::Behaviour {
    ENGINE_COMPONENT(DayLayoutMove, engine::Behaviour)
public:
    engine::Ref<engine::RectTransform> LayoutRoot;
    engine::Ref<DailyBonusControl> dailyBonusControl;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    float offset_XX = 0;
    int showNumber = 5;
    bool AlwaysUpdatePosition = false;
    float LayoutRootX = 0;

    void Start() override;
    void Update() override;

    void FreshPosition();
    bool doFresh() const;
    int Daynumber() const;

private:
    // The row position that brings the current cell to the window, from a row position of `rowX`;
    // none (logged) when the cell is missing.
    std::optional<float> TargetX(float rowX) const;
    engine::Routine MoveTo(float target);
};
