/*
 * Refills the tank by wall clock and drains it on request. Start works out the seconds per unit
 * and loads the stored due instant; Update compares that instant with the clock, credits fuel when
 * it has passed and re-arms it, so time spent with the game closed counts too. A separate routine
 * drains fuel while decreaseOil is set and announces an empty tank through DelayPost. postOnBuyOil
 * limits this to one announcement until fuel is drained again or the refuel dialog closes.
 */
#include "progress/fuel/oil_adder.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/core/game_object.h"
#include "engine/core/local_clock.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "framework/data/mode_data_record.h"
#include "framework/data/user_data_record.h"

ENGINE_REGISTER(OilAdder)
void OilAdder::Reflect(engine::TypeBuilder<OilAdder>& t) {
    t.Field("remainAddoilTime", &OilAdder::remainAddoilTime)
        .Field("oneLifeWaitTime", &OilAdder::oneLifeWaitTime)
        .Field("lastRemainTime_Oil", &OilAdder::lastRemainTime_Oil)
        .Field("postOnBuyOil", &OilAdder::postOnBuyOil)
        .Field("decreaseOil", &OilAdder::decreaseOil)
        .Field("waitTimeToCheckDecreaseOil", &OilAdder::waitTimeToCheckDecreaseOil)
        .Method("DelayPost", &OilAdder::DelayPost);
}

namespace {

constexpr const char* kLevelScene = "ingame";
constexpr const char* kCraneModeKey = "Mode6";
constexpr float kDrainStep = 0.033f;
constexpr double kSecondsPerDay = 86400;
// Slack for the float rounding of a freshly armed due instant.
constexpr float kRearmSlackSeconds = 1;

int DayOfYear(const engine::LocalTime& t) {
    static constexpr int kCumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
    const int month = t.month < 1 ? 1 : (t.month > 12 ? 12 : t.month);
    // 1 March is 59 + 1 = 60, and 61 in a leap year, whose extra day counts from March on.
    return kCumulative[month - 1] + t.day + (leap && month > 2 ? 1 : 0);
}

std::string LoadedSceneName() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
}

// Shortest text that reads back as the same double, so a stored due instant loses nothing.
std::string DoubleText(double value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

std::string TwoDigits(long long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

}  // namespace

OilAdder* OilAdder::GetSington() {
    if (!sington) {
        engine::GameObject* object = engine::GameObject::Create(kObjectName);
        engine::DontDestroyOnLoad(object);
        sington = object->AddComponent<OilAdder>();
    }
    return sington.Get();
}

double OilAdder::Now() {
    const engine::LocalTime t = engine::LocalClock::Now();
    // Seconds of local time counted within the year: 2 January 01:00 is 2 * 86400 + 3600 = 176400.
    // The value falls back at new year, which Update has to recognise.
    return DayOfYear(t) * kSecondsPerDay + t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

float OilAdder::Gauge() {
    auto user = Main::Sington()->GetUserData();
    return user ? user->GetGameOil() : 0;
}

float OilAdder::Capacity() {
    auto user = Main::Sington()->GetUserData();
    return user ? user->GetMaxOil() : 0;
}

void OilAdder::SetGauge(float value) {
    if (auto user = Main::Sington()->GetUserData()) user->SetGameOil(value);
}

float OilAdder::OilPesent() const {
    const float capacity = Capacity();
    if (capacity == 100) return Gauge();
    // 30 of 60 units is 50 percent; a capacity of zero gives 0 instead of a division by zero.
    return capacity > 0 ? Gauge() / capacity * 100 : 0;
}

bool OilAdder::OilIsFull() const { return Gauge() >= Capacity(); }

bool OilAdder::InCraneLevel() const {
    if (LoadedSceneName() != kLevelScene) return false;
    auto mode = Main::Sington()->GetNowModeData(false);
    return mode && mode->Key == kCraneModeKey;
}

bool OilAdder::CanUpdateOil() const { return !InCraneLevel() && Gauge() < Capacity(); }

bool OilAdder::CanAddOil() const { return LoadedSceneName() != kLevelScene; }

void OilAdder::AddPlayerLife(float i) {
    if (!CanAddOil() || Gauge() >= Capacity()) return;
    SetGauge(Gauge() + i < Capacity() ? Gauge() + i : Capacity());
}

void OilAdder::WatchADsdPlayerLife(float i) {
    // Unlike AddPlayerLife this does not test the scene, which CreditOverdue needs because it runs
    // with the level scene already loaded.
    if (Gauge() >= Capacity()) return;
    SetGauge(Gauge() + i < Capacity() ? Gauge() + i : Capacity());
}

void OilAdder::DecreasePLayerLife(float i) {
    if (Gauge() > 0) {
        // With 0.02 left, a step of 0.033 passes -0.013 on; the next call finds no fuel, sets 0
        // and goes on to the announcement.
        SetGauge(Gauge() - i);
        postOnBuyOil = true;
        return;
    }
    SetGauge(0);
    if (postOnBuyOil) {
        postOnBuyOil = false;
        Invoke("DelayPost", 0.1f);
    }
}

void OilAdder::DelayPost() {
    NotificationCenter::DefaultCenter()->PostNotification(this, "OnBuyOil");
    decreaseOil = false;
}

std::string OilAdder::TimeText(float time) {
    if (time < 3600) {
        // 125.9 seconds give 2 minutes and 5 seconds, shown as 02:05; from 3600 on the hours are
        // added, so 3725 reads 01:02:05.
        const long long minutes = static_cast<long long>(time / 60);
        const long long seconds = static_cast<long long>(time - static_cast<float>(minutes) * 60);
        return TwoDigits(minutes) + ":" + TwoDigits(seconds);
    }
    const long long whole = static_cast<long long>(time);
    return TwoDigits(whole / 3600 % 24) + ":" + TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
}

void OilAdder::SetTime(engine::Text* text, float time) {
    if (text) text->SetText(TimeText(time));
}

// A caller has to repeat this while its controls are up: DecreaseRoutine accepts a mark at most
// two frames old.
void OilAdder::MarkDriveControls() { driveControlsFrame_ = engine::Time::frameCount; }

void OilAdder::Start() {
    const float capacity = Capacity();
    auto user = Main::Sington()->GetUserData();
    const float refill = user ? user->GetOilAddTime() : 0;
    if (capacity > 0) {
        // A refill time of 3600 seconds and a capacity of 100 make 36 seconds per unit.
        oneLifeWaitTime = refill / capacity;
    } else {
        engine::Log::Error("OilAdder: the fuel capacity MaxOil is not positive; one unit takes the whole refill time", this);
        oneLifeWaitTime = refill;
    }
    const double now = Now();
    if (engine::Prefs::GetInt(kFirstStartKey, 0) == 0) {
        engine::Prefs::SetInt(kFirstStartKey, 1);
        // The first run stores a due instant one unit ahead, and must do so before ReadDueInstant
        // looks for it.
        engine::Prefs::SetString(lastRemainTime_Oil, DoubleText(now + oneLifeWaitTime));
    }
    lastLifeTime = ReadDueInstant(now);
    StartCoroutine(DecreaseRoutine());
}

double OilAdder::ReadDueInstant(double now) {
    const std::string text = engine::Prefs::GetString(lastRemainTime_Oil, "");
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one finite number: 12x parses as 12 but stops short of the end and
    // is refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        engine::Log::Warning("OilAdder: the stored refill time \"" + text + "\" is no number; the refill clock restarts", this);
        engine::Prefs::SetString(lastRemainTime_Oil, DoubleText(now + oneLifeWaitTime));
        return now + oneLifeWaitTime;
    }
    return value;
}

void OilAdder::Rearm(double now) {
    engine::Prefs::SetString(lastRemainTime_Oil, DoubleText(now + oneLifeWaitTime));
    lastLifeTime = ReadDueInstant(now);
}

void OilAdder::CreditOverdue(double now) {
    // What came due before the crane level opened was earned in the menus or while the game was
    // closed; the level's re-arming must not drop it.
    const float left = static_cast<float>(lastLifeTime - now);
    if (oneLifeWaitTime <= 0 || left > 0) return;
    // With 36 seconds per unit, 80 seconds overdue gives 2 units and 10 seconds overdue gives 1;
    // re-arming drops the remainder.
    const float units = left < -oneLifeWaitTime ? std::trunc(std::fabs(left / oneLifeWaitTime)) : 1.0f;
    WatchADsdPlayerLife(units);
    Rearm(now);
}

void OilAdder::Update() {
    const double now = Now();
    const float capacity = Capacity();
    // Entering the crane level from outside the level scene (or starting in it): what came due
    // out there is credited before the level holds the clock.
    const bool inLevelScene = LoadedSceneName() == kLevelScene;
    // Must run before the branches below: in the crane level they re-arm an overdue instant
    // without adding fuel. The flag limits it to the moment of entry.
    if (!wasInLevelScene_ && InCraneLevel()) CreditOverdue(now);
    wasInLevelScene_ = inLevelScene;
    if (CanUpdateOil()) {
        const float left = static_cast<float>(lastLifeTime - now);
        // Arming sets the instant one unit ahead, so a longer distance cannot come from waiting.
        // At 36 seconds per unit, 36.002 passes as rounding, while a clock put back an hour gives
        // up to about 3636 and re-arms.
        if (oneLifeWaitTime > 0 && left > oneLifeWaitTime + kRearmSlackSeconds) {
            // The clock went back (a new year, a clock set back, daylight saving's fall-back).
            Rearm(now);
            remainAddoilTime = (capacity - Gauge()) * oneLifeWaitTime + oneLifeWaitTime;
        } else if (left < -oneLifeWaitTime) {
            AddPlayerLife(std::trunc(std::fabs(left / oneLifeWaitTime)));
            Rearm(now);
        } else if (left <= 0) {
            AddPlayerLife(1);
            Rearm(now);
            remainAddoilTime = (capacity - Gauge()) * oneLifeWaitTime + left;
        } else {
            remainAddoilTime = (capacity - Gauge()) * oneLifeWaitTime + left;
        }
        return;
    }
    remainAddoilTime = (capacity - Gauge()) * oneLifeWaitTime;
    // While the tank is full or the crane level holds the clock, an expired instant is moved on
    // without fuel, so this time is not credited later.
    if (lastLifeTime - now <= 0) Rearm(now);
}

engine::Routine OilAdder::DecreaseRoutine() {
    while (true) {
        co_await engine::WaitForSeconds{waitTimeToCheckDecreaseOil};
        // An empty tank locks the pad, so no input drives the step any more; the driving controls
        // still take it once so the empty tank is announced.
        const bool controlsShown = engine::Time::frameCount - driveControlsFrame_ <= 2;
        // postOnBuyOil ends the second case: the call that finds the tank empty clears it, so the
        // announcement is not repeated on the next round.
        if (decreaseOil || (controlsShown && Gauge() <= 0 && postOnBuyOil)) DecreasePLayerLife(kDrainStep);
    }
}
