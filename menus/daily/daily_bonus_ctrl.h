#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "menus/daily/day_item.h"

// The older five-day login window ("DailyBonusCanvas"): it slides in a second after it is made
// and, on the first opening of a day, pays the next day cell (or the first after a gap, a turn of
// the year or the last cell). Opening it is the claim; a date before the last claim pays nothing.
class DailyBonusCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusCtrl, engine::Behaviour)
public:
    static constexpr const char* kDayKey = "DailyBouns";
    static constexpr const char* kNowDayKey = "NowDay";
    static constexpr float kShowDelay = 1.0f;
    static constexpr float kCloseButtonDelay = 1.0f;

    std::vector<engine::Ref<DayItem>> list;
    int days = 5;
    engine::Ref<engine::GameObject> closeButton;

    void ShowWindow();
    void FreashData();
    void ShowCloseButton();
    void Close();
    // The day has already been paid.
    static bool IsGot();

    void Start() override;

private:
    void ShowPaidUpTo(int last);
};
