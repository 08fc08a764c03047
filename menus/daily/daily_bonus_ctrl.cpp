/*
 * Settles the day's login reward while the window opens, without a tap. Start parks the window off
 * screen and schedules ShowWindow, which runs FreashData and then moves the window into view.
 * FreashData either marks the cells already paid or starts the next one, which pays and records by
 * itself. The paid day is read from "NowDay", the key DailyBonusControl uses by default, so a
 * claim recorded there counts as paid here too.
 */
#include "menus/daily/daily_bonus_ctrl.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "menus/daily/daily_bonus_control.h"
#include "menus/daily/daily_clock.h"

ENGINE_REGISTER(DailyBonusCtrl)
void DailyBonusCtrl::Reflect(engine::TypeBuilder<DailyBonusCtrl>& t) {
    t.Field("list", &DailyBonusCtrl::list)
        .Field("days", &DailyBonusCtrl::days)
        .Field("closeButton", &DailyBonusCtrl::closeButton)
        .Method("ShowWindow", &DailyBonusCtrl::ShowWindow)
        .Method("FreashData", &DailyBonusCtrl::FreashData)
        .Method("ShowCloseButton", &DailyBonusCtrl::ShowCloseButton)
        .Method("Close", &DailyBonusCtrl::Close);
}

// Days start at 1, so the default 0 of an unset key never counts as paid.
bool DailyBonusCtrl::IsGot() { return engine::Prefs::GetInt(kNowDayKey, 0) == DailyClock::Today().dayOfYear; }

void DailyBonusCtrl::Start() {
    transform->SetLocalPosition({0, -10000, 0});
    Invoke("ShowWindow", kShowDelay);
}

void DailyBonusCtrl::ShowWindow() {
    // Runs before the move, so the cells are already marked when they come into view.
    FreashData();
    transform->SetLocalPosition({0, 0, 0});
}

void DailyBonusCtrl::ShowPaidUpTo(int last) {
    // The bound is inclusive: -1, meaning nothing paid yet, marks no cell, and a number past the
    // list stops at its end.
    for (int i = 0; i <= last && i < static_cast<int>(list.size()); ++i)
        if (list[static_cast<size_t>(i)]) list[static_cast<size_t>(i)]->SetToHasGet();
}

void DailyBonusCtrl::FreashData() {
    const CalendarDate today = DailyClock::Today();
    int last = engine::Prefs::GetInt(kDayKey, -1);
    const int paidDay = engine::Prefs::GetInt(kNowDayKey, 0);
    if (paidDay == today.dayOfYear) {
        ShowPaidUpTo(last);
        return;
    }
    if (auto claimed = DailyBonusControl::LastClaimDate(); claimed && claimed->year != 0 && *claimed > today) {
        engine::Log::Warning("Daily bonus window: today (" + std::to_string(today.year) + " day " +
                                 std::to_string(today.dayOfYear) + ") is before the last payout (" +
                                 std::to_string(claimed->year) + " day " + std::to_string(claimed->dayOfYear) +
                                 "); nothing is paid",
                             this);
        ShowPaidUpTo(last);
        return;
    }
    // With days at 5, a saved 4 is the last cell and becomes -1, so the next payout starts over at
    // cell 0. Otherwise, on day 101 with last at 1, a payout on day 100 leads to cell 2 and one on
    // day 98 to cell 0.
    if (last >= days - 1) last = -1;
    // The day's cell pays and records the day a second from now, both in one saved step.
    const int payIndex = today.dayOfYear - paidDay == 1 ? last + 1 : 0;
    if (payIndex >= static_cast<int>(list.size()) || !list[static_cast<size_t>(payIndex)]) {
        engine::Log::Warning("Daily bonus window: no day cell " + std::to_string(payIndex) + " of " +
                                 std::to_string(list.size()) + "; nothing is paid",
                             this);
        return;
    }
    for (int i = 0; i < payIndex; ++i)
        if (list[static_cast<size_t>(i)]) list[static_cast<size_t>(i)]->SetToHasGet();
    list[static_cast<size_t>(payIndex)]->ShowAnimate(payIndex, today);
    // Hidden for the second in which the cell's payout is pending, so that this button does not
    // close the window during it.
    if (closeButton) closeButton->SetActive(false);
    Invoke("ShowCloseButton", kCloseButtonDelay);
}

void DailyBonusCtrl::ShowCloseButton() {
    if (closeButton) closeButton->SetActive(true);
}

void DailyBonusCtrl::Close() {
    // The window's canvas goes with it.
    engine::Destroy(transform->Root()->gameObject);
}
