/*
 * Works through state kept outside the class: the window is instantiated from a resource, and the
 * claim is moved by rewriting two preferences, with `d` carrying the distance from press to press.
 */
#include "tools/demos/daily_bonus_example.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "menus/daily/daily_clock.h"

ENGINE_REGISTER(DailyBonusExample)
void DailyBonusExample::Reflect(engine::TypeBuilder<DailyBonusExample>& t) {
    t.Field("d", &DailyBonusExample::d)
        .Method("OnOpen", &DailyBonusExample::OnOpen)
        .Method("OneDayLater", &DailyBonusExample::OneDayLater);
}

namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The day of the year `days` before `date`, counting back across year ends.
int DayOfYearBefore(CalendarDate date, int days) {
    // Five days before day 3 of 2025 is -2, and adding the 366 days of 2024 gives 364.
    int year = date.year, day = date.dayOfYear - days;
    while (day < 1) {
        --year;
        day += IsLeap(year) ? 366 : 365;
    }
    return day;
}

}  // namespace

void DailyBonusExample::OnOpen() {
    if (auto* window = engine::Resources::Load<engine::GameObject>("DailyBonusCanvas")) engine::Instantiate(window);
}

void DailyBonusExample::OneDayLater() {
    engine::Prefs::SetInt("HasGotReward", 0);
    // `d` is raised only after use, so from 0 the first press stores today's number.
    engine::Prefs::SetInt("NowDay", DayOfYearBefore(DailyClock::Today(), d));
    ++d;
    engine::Log::Info("OneDayLater");
}
