/*
 * Sets the lights of the three top buttons from saved state. Update counts freshLeftTime down and
 * calls ApplyRedPoints at zero, which skips the work while the preferences' revision is the one it
 * last applied. FreshCheckState and OnSettingClick restart the countdown instead of changing the
 * lights at once.
 */
#include "menus/topbar/top_buttons_red_point_check.h"

#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "framework/core/notification_center.h"
#include "menus/achievement_manager.h"
#include "menus/daily/daily_bonus_control.h"

#include <cstdint>

ENGINE_REGISTER(TopButtonsRedPointCheck)
void TopButtonsRedPointCheck::Reflect(engine::TypeBuilder<TopButtonsRedPointCheck>& t) {
    t.Field("settingButton", &TopButtonsRedPointCheck::settingButton)
        .Field("dailyButton", &TopButtonsRedPointCheck::dailyButton)
        .Field("achievementButton", &TopButtonsRedPointCheck::achievementButton)
        .Field("freshInterval", &TopButtonsRedPointCheck::freshInterval)
        .Method("FreshCheckState", &TopButtonsRedPointCheck::FreshCheckState)
        .Method("OnSettingClick", &TopButtonsRedPointCheck::OnSettingClick);
}

void TopButtonsRedPointCheck::Start() {
    freshLeftTime = freshInterval;
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreshCheckState");
    ApplyRedPoints();
}

void TopButtonsRedPointCheck::Update() {
    // A negative freshInterval, copied into freshLeftTime, therefore stops the periodic refresh
    // altogether.
    if (freshLeftTime < 0) return;
    freshLeftTime -= engine::Time::deltaTime;
    if (freshLeftTime <= 0) {
        freshLeftTime = freshInterval;
        ApplyRedPoints();
    }
}

void TopButtonsRedPointCheck::FreshCheckState() {
    freshLeftTime = freshInterval;
    // Makes the next ApplyRedPoints pass its revision test even if no preference changed; the
    // lights themselves wait for the countdown.
    applied_ = false;
}

void TopButtonsRedPointCheck::OnSettingClick() {
    // Only the first press writes the key, so later presses neither raise the revision nor restart
    // the countdown.
    if (engine::Prefs::GetInt(kHaveClickSettingKey, 0) != 0) return;
    engine::Prefs::SetInt(kHaveClickSettingKey, 1);
    freshLeftTime = freshInterval;
}

bool TopButtonsRedPointCheck::CheckSetting() {
    return engine::Prefs::GetInt(kHaveClickSettingKey, 0) == 0;
}
bool TopButtonsRedPointCheck::CheckDailySign() {
    return !DailyBonusControl::HasGotAdsReward();
}
bool TopButtonsRedPointCheck::CheckAchievement() {
    return AchievementManager::GetSington()->HaveNotGet();
}

void TopButtonsRedPointCheck::ApplyRedPoints() {
    // Every red point is worked out from saved values: while none changed, the points stand.
    const std::uint64_t revision = engine::Prefs::Revision();
    // If revision 7 was applied last and it is still 7, the three checks are skipped; at 8 they
    // all run again.
    if (applied_ && revision == appliedRevision_) return;
    applied_ = true;
    appliedRevision_ = revision;
    if (settingButton) settingButton->SetLight(CheckSetting());
    if (dailyButton) dailyButton->SetLight(CheckDailySign());
    if (achievementButton) achievementButton->SetLight(CheckAchievement());
}
