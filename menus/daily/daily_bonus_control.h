#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_event.h"
#include "menus/daily/daily_clock.h"
#include "menus/daily/one_day_item.h"
#include "services/ads/reward_watch_ad_button.h"

// The daily bonus panel: a row of day cells, one normal reward and one advertisement reward per
// calendar day, the next cell on consecutive days and the first again after a gap. All state is
// in the preference store, so every panel (and the top bars) sees the same day.
//
// A claim pays once: it is refused while another claim of the same kind runs (a tap during the
// automatic claim), when its flag is already set, and when the device date lies before the last
// claim (a clock set back, also across a year end).
class DailyBonusControl : public engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusControl, engine::Behaviour)
public:
    enum class loopType { continueLastDay = 0, restart = 1 };
    using GetReward = engine::UIEvent;

    static constexpr const char* kNowDayKey = "NowDay";
    // The year of the day in "NowDay"; absent on data written before it was kept.
    static constexpr const char* kNowYearKey = "NowDay_Year";
    static constexpr const char* kDayNumberKey = "DayNumber";
    static constexpr const char* kHasGotRewardKey = "HasGotReward";
    static constexpr const char* kHasGotADsRewardKey = "HasGotADsReward";
    static constexpr const char* kFirstEnterTodayKey = "IsFirstEnter_TodayData";

    loopType dayLoop = loopType::restart;
    std::vector<engine::Ref<OneDayItem>> dayList;
    engine::Ref<RewardWatchAdButtonItem> watchAdToGetMoreReward;
    engine::Ref<engine::Button> getRewardButton;
    std::string NowDay = kNowDayKey;
    std::string DayNumber = kDayNumberKey;
    std::string HasGotReward = kHasGotRewardKey;
    std::string HasGotADsReward = kHasGotADsRewardKey;

    // Raised after each reward taken; process-wide, so subscribers remove themselves when destroyed.
    static inline GetReward OnGetReward;

    void Start() override;
    void OnDestroy() override;

    void CheckIsNewDay();
    void FreshDayState();
    void OnClickGetRewards();
    // The normal reward after `delayTime` seconds of game time, unless taken by then.
    void OnClickGetRewards_Delay(float delayTime);
    void DelayOnClickGetRewards();
    void GetRewards(bool nomalReward, bool watchAdsReward);
    void OnClickWatchVideo(RewardWatchAdButton* target);
    void FinishWatchAd();
    bool HasGot_NomalReward() const;
    bool HasGot_ADsReward() const;
    void SearchDays();

    static bool HasGotNomalReward();
    static bool HasGotAdsReward();
    // True on the first call of each day of the year.
    static bool TodayIsFirstEnterGame();
    // The date of the last reward taken; none before the first.
    static std::optional<CalendarDate> LastClaimDate();

private:
    // The cell of the current day, or none (logged) when "DayNumber" names no cell.
    OneDayItem* CurrentCell(const char* forWhat) const;
    static void ShowButton(engine::Component* button, bool shown);
    void CountSignedDay();
    void PayOut(engine::Ref<OneDayItem> cell, bool nomalReward, CalendarDate claimDay);

    int finishListener_ = 0;
    int clickListener_ = 0;
    int getListener_ = 0;
    // The panel whose claim of that kind is under way; a panel that is gone holds nothing.
    static inline engine::Ref<DailyBonusControl> claimingNomal_;
    static inline engine::Ref<DailyBonusControl> claimingAds_;
};
