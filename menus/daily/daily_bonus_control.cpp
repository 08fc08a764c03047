/*
 * Runs the daily claim from date check to payout, with the state kept in preferences, not in the
 * panel. Start lets CheckIsNewDay pick the cell and clear the flags, then connects the buttons and
 * draws the result. A tap or a finished advertisement reaches GetRewards, which refuses the claim
 * or locks it and asks the cell for the reward; the cell's callback runs PayOut, which pays, saves
 * flag and date, and redraws. A flag is set to 1 only in PayOut, so the claiming references cover
 * the time until then.
 */
#include "menus/daily/daily_bonus_control.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "framework/core/notification_center.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "menus/achievement_manager.h"
#include "services/ads/sdk_manager.h"

using engine::Prefs;

ENGINE_REGISTER(DailyBonusControl)
void DailyBonusControl::Reflect(engine::TypeBuilder<DailyBonusControl>& t) {
    // NowDay, DayNumber, HasGotReward and HasGotADsReward hold the names of preference keys, not
    // the values stored under them.
    t.Field("dayLoop", &DailyBonusControl::dayLoop)
        .Field("dayList", &DailyBonusControl::dayList)
        .Field("watchAdToGetMoreReward", &DailyBonusControl::watchAdToGetMoreReward)
        .Field("getRewardButton", &DailyBonusControl::getRewardButton)
        .Field("NowDay", &DailyBonusControl::NowDay)
        .Field("DayNumber", &DailyBonusControl::DayNumber)
        .Field("HasGotReward", &DailyBonusControl::HasGotReward)
        .Field("HasGotADsReward", &DailyBonusControl::HasGotADsReward)
        .Method("CheckIsNewDay", &DailyBonusControl::CheckIsNewDay)
        .Method("FreshDayState", &DailyBonusControl::FreshDayState)
        .Method("OnClickGetRewards", &DailyBonusControl::OnClickGetRewards)
        .Method("OnClickGetRewards_Delay", &DailyBonusControl::OnClickGetRewards_Delay)
        .Method("DelayOnClickGetRewards", &DailyBonusControl::DelayOnClickGetRewards)
        .Method("FinishWatchAd", &DailyBonusControl::FinishWatchAd)
        .Method("SearchDays", &DailyBonusControl::SearchDays);
}

void DailyBonusControl::Start() {
    // Has to come before FreshDayState, which reads the cell number and the flags that this call
    // may change.
    CheckIsNewDay();
    engine::Ref<DailyBonusControl> self(this);
    if (watchAdToGetMoreReward) {
        finishListener_ = watchAdToGetMoreReward->finishWatchAdAction.AddListener([self] {
            if (self) self->FinishWatchAd();
        });
        getListener_ =
            watchAdToGetMoreReward->availableActionButton.AddListener([self](RewardWatchAdButton* button) {
                if (self) self->OnClickWatchVideo(button);
            });
    }
    if (getRewardButton)
        clickListener_ = getRewardButton->onClick.AddListener([self] {
            if (self) self->OnClickGetRewards();
        });
    FreshDayState();
}

void DailyBonusControl::OnDestroy() {
    if (watchAdToGetMoreReward) {
        watchAdToGetMoreReward->finishWatchAdAction.RemoveListener(finishListener_);
        watchAdToGetMoreReward->availableActionButton.RemoveListener(getListener_);
    }
    if (getRewardButton) getRewardButton->onClick.RemoveListener(clickListener_);
}

// Days of the year start at 1, so a stored 0 can only mean that no claim was saved. A missing year
// comes back as 0, and callers leave such a date out of their comparison with today.
std::optional<CalendarDate> DailyBonusControl::LastClaimDate() {
    int day = Prefs::GetInt(kNowDayKey, 0);
    if (day == 0) return std::nullopt;
    return CalendarDate{Prefs::GetInt(kNowYearKey, 0), day};
}

void DailyBonusControl::CheckIsNewDay() {
    CalendarDate today = DailyClock::Today();
    int last = Prefs::GetInt(NowDay, 0);
    // Data without a saved year takes today's year as the default and is compared by day alone: a
    // saved day 100 still matches day 100.
    if (last == today.dayOfYear && Prefs::GetInt(kNowYearKey, today.year) == today.year) return;
    // Dates compare by year first and then by day, so a claim on day 365 of 2023 does not lie
    // after day 1 of 2024.
    if (auto claimed = LastClaimDate(); claimed && claimed->year != 0 && *claimed > today) {
        // The device date went back before the last claim: that day is still the current one.
        engine::Log::Warning("Daily bonus: today (" + std::to_string(today.year) + " day " +
                             std::to_string(today.dayOfYear) + ") is before the last reward (" +
                             std::to_string(claimed->year) + " day " + std::to_string(claimed->dayOfYear) +
                             "); the day stays as it was");
        return;
    }
    // Groups the cleared flags and the new cell number into one save, so a stop in between cannot
    // leave cleared flags with the old cell.
    Prefs::Transaction newDay;
    Prefs::SetInt(HasGotReward, 0);
    Prefs::SetInt(HasGotADsReward, 0);
    int current = Prefs::GetInt(DayNumber, -1);
    int count = static_cast<int>(dayList.size());
    // Compared without adding to the saved number, which may be anything.
    if (current >= count - 1) {
        if (current > count - 1)
            engine::Log::Warning("Daily bonus: \"" + DayNumber + "\" " + std::to_string(current) +
                                 " is past the " + std::to_string(count) +
                                 " day cells; taken as the last cell");
        // With 7 cells and a saved 6, restart gives -1, which becomes cell 0 below. The other mode
        // gives 5, and on a consecutive day 5 + 1 stays on the last cell, 6.
        if (dayLoop == loopType::restart) {
            current = -1;
        } else {
            current = count - 2;
        }
        Prefs::SetInt(DayNumber, current);
    }
    // Moves on only when the saved day is one less than today's: on day 100 with cell 2, a saved
    // day 99 leads to cell 3 and a saved day 97 to cell 0. A negative cell number also leads to
    // cell 0.
    if (current < 0 || last != today.dayOfYear - 1)
        Prefs::SetInt(DayNumber, 0);
    else
        Prefs::SetInt(DayNumber, current + 1);
}

OneDayItem* DailyBonusControl::CurrentCell(const char* forWhat) const {
    // The saved number is checked before it is used as an index, since it may be unset (-1) or
    // come from a longer list. Callers have to handle the null result.
    int index = Prefs::GetInt(DayNumber, -1);
    if (index < 0 || index >= static_cast<int>(dayList.size()) || !dayList[index]) {
        engine::Log::Warning(std::string("Daily bonus: no day cell ") + std::to_string(index) + " of " +
                             std::to_string(dayList.size()) + " for " + forWhat + "; skipped");
        return nullptr;
    }
    return dayList[index].Get();
}

void DailyBonusControl::ShowButton(engine::Component* button, bool shown) {
    if (!button) return;
    // Hiding by a scale of zero leaves the object active, so its components and listeners stay in
    // place.
    float scale = shown ? 1.0f : 0.0f;
    button->transform->SetLocalScale({scale, scale, scale});
}

void DailyBonusControl::FreshDayState() {
    bool nomal = HasGot_NomalReward();
    bool ads = HasGot_ADsReward();
    int index = Prefs::GetInt(DayNumber, -1);
    OneDayItem* today = CurrentCell("the display");
    int count = static_cast<int>(dayList.size());
    if (today && nomal) today->SetGetNomalReward(false);
    // Cells before today, and today too once both rewards are taken, show the taken marker.
    int takenEnd = std::min(nomal && ads ? index + 1 : index, count);
    // takenEnd is exclusive: at index 2 with both rewards taken it is 3 and marks cells 0 to 2;
    // with one still open it is 2 and marks cells 0 and 1. An index of -1 marks none.
    for (int i = 0; i < takenEnd; ++i)
        if (dayList[i]) dayList[i]->SetToHasGet();
    if (today) {
        today->SetTodayChoosed();
        if (nomal && !ads) today->SetWatchAds();
    }
    // The advertisement button stays until both rewards are taken, while the normal button goes as
    // soon as its own reward is.
    ShowButton(watchAdToGetMoreReward.Get(), !(nomal && ads));
    ShowButton(getRewardButton.Get(), !nomal);
}

void DailyBonusControl::OnClickGetRewards() {
    if (HasGot_NomalReward()) return;
    GetRewards(true, false);
    if (getRewardButton) getRewardButton->SetEnabled(false);
}

void DailyBonusControl::OnClickGetRewards_Delay(float delayTime) {
    if (HasGot_NomalReward()) return;
    // The string repeats the method name registered in Reflect, so a rename has to change both.
    Invoke("DelayOnClickGetRewards", delayTime);
}

// The reward may have been taken during the wait; GetRewards tests the flag again, so a late call
// does not pay twice.
void DailyBonusControl::DelayOnClickGetRewards() {
    GetRewards(true, false);
}

void DailyBonusControl::GetRewards(bool nomalReward, bool watchAdsReward) {
    (void)watchAdsReward;  // the kind follows nomalReward: the normal reward, else the advertisement's
    const char* kind = nomalReward ? "normal reward" : "advertisement reward";
    // The lock is static and there is one per kind: two panels cannot both start the normal
    // reward, but a normal and an advertisement claim may overlap.
    engine::Ref<DailyBonusControl>& claiming = nomalReward ? claimingNomal_ : claimingAds_;
    if (claiming) {
        engine::Log::Info(std::string("Daily bonus: the ") + kind + " is already being paid; ignored");
        return;
    }
    if (nomalReward ? HasGot_NomalReward() : HasGot_ADsReward()) {
        engine::Log::Info(std::string("Daily bonus: today's ") + kind + " is already taken; ignored");
        return;
    }
    CalendarDate today = DailyClock::Today();
    // The clock can change while the panel is open, so the date test of CheckIsNewDay is made
    // again at the claim itself.
    if (auto claimed = LastClaimDate(); claimed && claimed->year != 0 && *claimed > today) {
        engine::Log::Warning(std::string("Daily bonus: the device date is before the last reward; the ") +
                             kind + " is refused");
        return;
    }
    OneDayItem* cell = CurrentCell(kind);
    if (!cell) return;
    // Set after the refusals, so that none of them leaves a lock behind, and before the cell is
    // called, so that a second tap during the flight finds it.
    claiming = this;
    engine::Ref<DailyBonusControl> self(this);
    engine::Ref<OneDayItem> cellRef(cell);
    // Captures references that notice destruction, because the panel or the cell may be gone when
    // the cell calls back.
    auto completion = [self, cellRef, nomalReward, today] {
        if (self) self->PayOut(cellRef, nomalReward, today);
    };
    if (nomalReward)
        cell->GetNomalReward(completion);
    else
        cell->GetADsReward(completion);
    if (self) NotificationCenter::DefaultCenter()->PostNotification(this, "FreshRedPointSymbol");
}

void DailyBonusControl::PayOut(engine::Ref<OneDayItem> cell, bool nomalReward, CalendarDate claimDay) {
    engine::Ref<DailyBonusControl>& claiming = nomalReward ? claimingNomal_ : claimingAds_;
    // Released before the early returns, so a missing cell or a reward already paid does not block
    // later claims. The comparison keeps a lock held by another panel.
    if (claiming.Get() == this) claiming = nullptr;
    if (!cell) return;
    // Another panel may have paid the same reward meanwhile.
    if (nomalReward ? HasGot_NomalReward() : HasGot_ADsReward()) return;
    // The reward and the claimed day are saved together: a kill between them would pay twice.
    Prefs::Transaction claim;
    cell->InvokeRewardEvent(nomalReward, !nomalReward);
    Prefs::SetInt(nomalReward ? HasGotReward : HasGotADsReward, 1);
    // Saves the day on which the claim began: one started late on day 100 whose flight ends after
    // midnight is still recorded as day 100.
    Prefs::SetInt(NowDay, claimDay.dayOfYear);
    Prefs::SetInt(kNowYearKey, claimDay.year);
    if (nomalReward) CountSignedDay();
    // Follows the writes because it reads the flags back from preferences; run earlier, it would
    // draw the reward as still open.
    FreshDayState();
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreshCheckState");
    OnGetReward.Invoke();
}

// Each day's normal reward counts toward the sign-in achievement.
void DailyBonusControl::CountSignedDay() {
    auto record = Main::Sington()->GetAchievementData("Achievement6");
    // Without a record the count starts from 0, so this claim stores 1.
    int signedDays = GameDataAccess::IsNullOrEmpty(record) ? 0 : static_cast<int>(record->GetNowValue());
    AchievementManager::GetSington()->StoreValue_DailySignNumber(signedDays + 1);
}

void DailyBonusControl::OnClickWatchVideo(RewardWatchAdButton* target) {
    // Tested before the advertisement starts, so that the player does not watch one for a reward
    // that GetRewards would refuse.
    if (HasGot_ADsReward()) {
        engine::Log::Info(
            "Daily bonus: today's advertisement reward is already taken; no advertisement shown");
        return;
    }
    SDKManager::WatchRewardAd(target);
}

void DailyBonusControl::FinishWatchAd() {
    GetRewards(false, true);
    if (watchAdToGetMoreReward) watchAdToGetMoreReward->SetEnabled(false);
}

bool DailyBonusControl::HasGot_NomalReward() const {
    return Prefs::GetInt(HasGotReward, 0) != 0;
}
bool DailyBonusControl::HasGot_ADsReward() const {
    return Prefs::GetInt(HasGotADsReward, 0) != 0;
}
// Uses the constant key and so needs no panel; it agrees with HasGot_NomalReward as long as the
// panel's key field keeps its default.
bool DailyBonusControl::HasGotNomalReward() {
    return Prefs::GetInt(kHasGotRewardKey, 0) != 0;
}
bool DailyBonusControl::HasGotAdsReward() {
    return Prefs::GetInt(kHasGotADsRewardKey, 0) != 0;
}

bool DailyBonusControl::TodayIsFirstEnterGame() {
    int today = DailyClock::Today().dayOfYear;
    // Days start at 1, so the default 0 never equals today and the very first call returns true.
    // Asking also stores the day, so a second caller on the same day gets false.
    if (Prefs::GetInt(kFirstEnterTodayKey, 0) == today) return false;
    Prefs::SetInt(kFirstEnterTodayKey, today);
    return true;
}

void DailyBonusControl::SearchDays() {
    // The order of this list is the order of the days, since DayNumber indexes it directly.
    // Clearing first keeps a repeated call from listing cells twice.
    dayList.clear();
    for (auto* cell : gameObject->GetComponentsInChildren<OneDayItem>(true)) dayList.emplace_back(cell);
}
