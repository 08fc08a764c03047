/*
 * Turns the level's three star thresholds into a countdown shown to the player. After a short
 * delay IntData loads the thresholds and starts a once-a-second loop, and FreshTime compares them
 * with the rule's remaining time. One flag per star makes each loss play once.
 */
#include "levels/ui/career_star_bar.h"

#include <string>

#include "engine/core/reflection.h"
#include "framework/data/level_data_record.h"
#include "framework/data/main.h"
#include "framework/data/mode_data_record.h"
#include "framework/ui/ui_tween.h"
#include "levels/car_park_game_rule.h"
#include "levels/ui/mode_in_game_ui.h"

ENGINE_REGISTER(ShowUIStarsContr)
void ShowUIStarsContr::Reflect(engine::TypeBuilder<ShowUIStarsContr>& t) {
    // Start schedules IntData by its name as a string, so the name registered here and the one
    // used there must change together.
    t.Field("carParkGameRule", &ShowUIStarsContr::carParkGameRule)
        .Field("StarText", &ShowUIStarsContr::StarText)
        .Field("totalTime", &ShowUIStarsContr::totalTime)
        .Field("g1st", &ShowUIStarsContr::g1st)
        .Field("g2st", &ShowUIStarsContr::g2st)
        .Field("g3st", &ShowUIStarsContr::g3st)
        .Field("startPoint", &ShowUIStarsContr::startPoint)
        .Field("endPoint", &ShowUIStarsContr::endPoint)
        .Field("Stars", &ShowUIStarsContr::Stars)
        .Field("timeFillImage", &ShowUIStarsContr::timeFillImage)
        .Field("_enable", &ShowUIStarsContr::_enable)
        .Method("IntData", &ShowUIStarsContr::IntData)
        .Method("FreshTime", &ShowUIStarsContr::FreshTime)
        .Method("FreshStar", &ShowUIStarsContr::FreshStar);
}

void ShowUIStarsContr::Start() { Invoke("IntData", kStartDelay); }

CarParkGameRule* ShowUIStarsContr::Rule() const {
    // A bar placed without its rule follows the level's own.
    return carParkGameRule ? carParkGameRule.Get() : CarParkGameRule::single.Get();
}

// Without mode or level data it returns before the loop starts, so the bar stays as it was. It
// should run once per level: a second call would start another loop, and the flags already spent
// are not set again.
void ShowUIStarsContr::IntData() {
    Main* main = Main::Sington();
    auto mode = main->GetNowModeData(false);
    if (!mode) return;
    auto level = main->GetNowLevelData(mode->GetNowlevel());
    if (!level) return;
    g1st = static_cast<float>(CarParkGameRule::RoundThreshold(level->GetG1st()));
    g2st = static_cast<float>(CarParkGameRule::RoundThreshold(level->GetG2st()));
    g3st = static_cast<float>(CarParkGameRule::RoundThreshold(level->GetG3st()));
    totalTime = level->GetTime();
    // The first time shown is the three-star threshold, the first one to be lost.
    _FreashTime(g3st, StarText.Get());
    StartCoroutine(DOUpdate());
}

engine::Routine ShowUIStarsContr::DOUpdate() {
    while (true) {
        FreshTime();
        co_await engine::WaitForSeconds{1};
    }
}

void ShowUIStarsContr::FreshTime() {
    CarParkGameRule* rule = Rule();
    if (!rule) return;
    float t = rule->time;
    // The comparison is strict, so a star is kept at exactly its threshold. With thresholds 90, 60
    // and 30, a time of 85 plays ShowStar3 and shows 60. Should the time drop straight to 50, the
    // next test passes in the same call too and the text ends at 30.
    if (t < g3st && showStarFlag[2]) {
        _FreashTime(g2st, StarText.Get());
        UITween::ShowTween("ShowStar3");
        showStarFlag[2] = false;
    }
    if (t < g2st && showStarFlag[1]) {
        _FreashTime(g1st, StarText.Get());
        UITween::ShowTween("ShowStar2");
        showStarFlag[1] = false;
    }
    if (t < g1st && showStarFlag[0]) {
        UITween::ShowTween("ShowStar1");
        showStarFlag[0] = false;
    }
}

void ShowUIStarsContr::_FreashTime(float time, engine::Text* text) {
    if (text) text->SetText(ModeInGameUI::MinutesSecondsString(time));
}
