#include "levels/ui/mode_in_game_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/reflection.h"

ENGINE_REGISTER(ModeInGameUI)
void ModeInGameUI::Reflect(engine::TypeBuilder<ModeInGameUI>& t) {
    t.Field("pause", &ModeInGameUI::pause)
        .Field("win", &ModeInGameUI::win)
        .Field("fail", &ModeInGameUI::fail)
        .Method("OpenPause", &ModeInGameUI::OpenPause)
        .Method("ClosePause", &ModeInGameUI::ClosePause)
        .Method("OpenFail", &ModeInGameUI::OpenFail)
        .Method("OpenWin", &ModeInGameUI::OpenWin);
}

namespace {

// At least two digits, the sign in front.
std::string TwoDigits(long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%02lld", value < 0 ? "-" : "", std::llabs(value));
    return buffer;
}

}  // namespace

namespace {
// Far past any level's clock, and well inside what the integer conversions below can hold.
constexpr float kLongestShownSeconds = 1.0e12f;

// A saved or computed time may be anything: NaN reads as zero, the rest is held within range.
float ShowableSeconds(float time) {
    if (std::isnan(time)) return 0;
    return std::clamp(time, -kLongestShownSeconds, kLongestShownSeconds);
}
}  // namespace

std::string ModeInGameUI::MinutesSecondsString(float time) {
    time = ShowableSeconds(time);
    float minutes = std::trunc(time / 60);
    float seconds = std::trunc(time - minutes * 60);
    return TwoDigits(static_cast<long long>(minutes)) + ":" + TwoDigits(static_cast<long long>(seconds));
}

std::string ModeInGameUI::TimeString(float time) {
    time = ShowableSeconds(time);
    if (time < 3600) return MinutesSecondsString(time);
    // An hour or more reads as a span: hours of the day, minutes, seconds.
    long long whole = static_cast<long long>(std::floor(static_cast<double>(time)));
    long long hours = (whole / 3600) % 24;
    long long minutes = (whole / 60) % 60;
    long long seconds = whole % 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void ModeInGameUI::SetTime(engine::Text* text, float time) {
    if (text) text->SetText(TimeString(time));
}

void ModeInGameUI::ShowWinSummary(engine::Text* starInfo, engine::Text* starBonus, engine::Text* timeInfo,
                                  engine::Text* timeBonus, engine::Text* totalBonus, const std::string& starInfoText,
                                  const std::string& timeInfoText, int starBonusValue, int timeBonusValue) {
    if (timeInfo) timeInfo->SetText(timeInfoText);
    if (timeBonus) timeBonus->SetText(std::to_string(timeBonusValue));
    if (starInfo) starInfo->SetText(starInfoText);
    if (starBonus) starBonus->SetText(std::to_string(starBonusValue));
    if (totalBonus) totalBonus->SetText(std::to_string(starBonusValue + timeBonusValue));
}
