/*
 * Works out where the row must stand for the current cell and moves it there in one of two ways.
 * FreshPosition starts a one-second glide from wherever the row is, while Update sets the position
 * outright from the one saved in Start. Both get their goal from TargetX, which reads the day
 * cells of the bonus control.
 */
#include "menus/daily/day_layout_move.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/scroll_rect.h"

ENGINE_REGISTER(DayLayoutMove)
void DayLayoutMove::Reflect(engine::TypeBuilder<DayLayoutMove>& t) {
    t.Field("LayoutRoot", &DayLayoutMove::LayoutRoot)
        .Field("dailyBonusControl", &DayLayoutMove::dailyBonusControl)
        .Field("horizontalLayoutGroup", &DayLayoutMove::horizontalLayoutGroup)
        .Field("offset_XX", &DayLayoutMove::offset_XX)
        .Field("showNumber", &DayLayoutMove::showNumber)
        .Field("AlwaysUpdatePosition", &DayLayoutMove::AlwaysUpdatePosition)
        .Method("FreshPosition", &DayLayoutMove::FreshPosition);
}

void DayLayoutMove::Start() {
    if (!dailyBonusControl) dailyBonusControl = gameObject->GetComponent<DailyBonusControl>();
    if (!horizontalLayoutGroup)
        horizontalLayoutGroup = gameObject->GetComponentInChildren<engine::HorizontalLayoutGroup>();
    Invoke("FreshPosition", 0.2f);
    // Update needs this fixed base. With a base of 100, a cell at 300 and an inset of 20, the
    // target is -180; starting from that result again would give -460 on the next frame.
    if (LayoutRoot) LayoutRootX = LayoutRoot->anchoredPosition.x;
}

bool DayLayoutMove::doFresh() const {
    // The comparison is strict: with showNumber 5, five cells stay put and six can move.
    return dailyBonusControl && showNumber < static_cast<int>(dailyBonusControl->dayList.size());
}

int DayLayoutMove::Daynumber() const {
    int day = std::max(engine::Prefs::GetInt(DailyBonusControl::kDayNumberKey, 0), 0);
    // With showNumber 5, days 0 and 1 both aim at index 2, and day 4 aims at index 4. A negative
    // stored day counts as 0.
    return std::max(day, showNumber / 2);
}

std::optional<float> DayLayoutMove::TargetX(float rowX) const {
    int index = Daynumber();
    if (!LayoutRoot || !dailyBonusControl || index >= static_cast<int>(dailyBonusControl->dayList.size()) ||
        !dailyBonusControl->dayList[index]) {
        engine::Log::Warning("DayLayoutMove: no row or no day cell " + std::to_string(index) + "; not moved",
                             this);
        return std::nullopt;
    }
    float cellX = dailyBonusControl->dayList[index]->transform->LocalPosition().x;
    float inset = horizontalLayoutGroup ? static_cast<float>(horizontalLayoutGroup->padding.left) : 0.0f;
    return offset_XX + (rowX - (cellX - inset));
}

void DayLayoutMove::FreshPosition() {
    if (!doFresh()) {
        if (auto* scroll = gameObject->GetComponentInChildren<engine::ScrollRect>())
            scroll->SetEnabled(false);
        return;
    }
    if (!LayoutRoot) return;
    if (auto target = TargetX(LayoutRoot->anchoredPosition.x)) StartCoroutine(MoveTo(*target));
}

engine::Routine DayLayoutMove::MoveTo(float target) {
    constexpr float kSeconds = 1;
    float elapsed = 0;
    while (elapsed <= kSeconds) {
        co_await engine::NextFrame{};
        // The row may be gone after a frame's wait.
        if (!LayoutRoot) co_return;
        elapsed += engine::Time::deltaTime;
        engine::Vector2 at = LayoutRoot->anchoredPosition;
        // The step is a share of the gap still left, not of the whole way, so the row eases in.
        at.x = at.x + (target - at.x) * std::min(elapsed / kSeconds, 1.0f);
        LayoutRoot->SetAnchoredPosition(at);
    }
    engine::Vector2 at = LayoutRoot->anchoredPosition;
    // Lands on the exact target, keeping the current height.
    LayoutRoot->SetAnchoredPosition({target, at.y});
}

void DayLayoutMove::Update() {
    if (!AlwaysUpdatePosition || !LayoutRoot) return;
    if (auto target = TargetX(LayoutRootX))
        LayoutRoot->SetAnchoredPosition({*target, LayoutRoot->anchoredPosition.y});
}
