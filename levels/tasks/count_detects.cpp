/*
 * Polls the level's mission state or clock and switches a detector's own object off when its limit
 * is reached. The state is reached through the level rule's singleton, and a frame without it is
 * skipped. The low-speed and clock detectors report a failure to the rule before switching off,
 * while the distance and hit detectors only switch off. The car check stands apart: it runs once
 * after a delay and changes just its own flag.
 */
#include "levels/tasks/count_detects.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "framework/data/car_record.h"
#include "framework/data/game_data_access.h"
#include "framework/data/item_record.h"
#include "framework/data/main.h"
#include "framework/data/user_data_record.h"
#include "levels/car_park_game_rule.h"
#include "levels/rule/in_game_mission.h"

ENGINE_REGISTER(CarDistanceDetect)
void CarDistanceDetect::Reflect(engine::TypeBuilder<CarDistanceDetect>& t) {
    ExDataField(t, "distance", &CarDistanceDetect::distance);
    ExDataField(t, "missionId", &CarDistanceDetect::missionId);
}
ENGINE_REGISTER(CarHitDetect)
void CarHitDetect::Reflect(engine::TypeBuilder<CarHitDetect>& t) {
    ExDataField(t, "onlyNpc", &CarHitDetect::onlyNpc);
    ExDataField(t, "maxTime", &CarHitDetect::maxTime);
    ExDataField(t, "missionId", &CarHitDetect::missionId);
}
ENGINE_REGISTER(LowSpeedDetect)
void LowSpeedDetect::Reflect(engine::TypeBuilder<LowSpeedDetect>& t) {
    ExDataField(t, "lowSpeed", &LowSpeedDetect::lowSpeed);
    ExDataField(t, "keepTime", &LowSpeedDetect::keepTime);
    ExDataField(t, "missionId", &LowSpeedDetect::missionId);
}
ENGINE_REGISTER(InGameTimeDetect)
void InGameTimeDetect::Reflect(engine::TypeBuilder<InGameTimeDetect>& t) {
    ExDataField(t, "maxTime", &InGameTimeDetect::maxTime);
    ExDataField(t, "missionId", &InGameTimeDetect::missionId);
}
ENGINE_REGISTER(CarNeedDetect)
void CarNeedDetect::Reflect(engine::TypeBuilder<CarNeedDetect>& t) {
    ExDataField(t, "needCar", &CarNeedDetect::needCar);
    ExDataField(t, "CarName", &CarNeedDetect::CarName);
    ExDataField(t, "needPaint", &CarNeedDetect::needPaint);
    ExDataField(t, "paintId", &CarNeedDetect::paintId);
    ExDataField(t, "needWheel", &CarNeedDetect::needWheel);
    ExDataField(t, "wheelId", &CarNeedDetect::wheelId);
    ExDataField(t, "needFullLevel", &CarNeedDetect::needFullLevel);
    ExDataField(t, "missionId", &CarNeedDetect::missionId);
    // Start passes this same string to Invoke, so the two have to change together.
    t.Method("Detect", &CarNeedDetect::Detect);
}

namespace {

// Null when there is no live rule or the rule has no mission. It is looked up again on each call,
// so detectors hold no pointer between frames.
InGameMission* Mission() { return CarParkGameRule::single ? CarParkGameRule::single->ingameMission.Get() : nullptr; }

// Compared for equality in Detect, so no other level satisfies needFullLevel.
constexpr int kFullUpgradeLevel = 5;

void OpenItsStar(int missionId) {
    if (InGameMission* mission = Mission()) {
        mission->OpenStar(missionId);
        mission->FreashStars();
    }
}

}  // namespace

// ---- Distance ----

void CarDistanceDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(distance, "distance");
    RegisterValue(missionId, "missionId");
}

void CarDistanceDetect::Update() {
    InGameMission* mission = Mission();
    // The limit itself is still allowed: with distance 100 the object stays on at exactly 100 and
    // goes off above it.
    if (mission && distance < mission->totalRunDistance) gameObject->SetActive(false);
}

// ---- Hits ----

void CarHitDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(onlyNpc, "onlyNpc");
    RegisterValue(missionId, "missionId");
    RegisterValue(maxTime, "maxTime");
}

void CarHitDetect::Start() { OpenItsStar(missionId); }

void CarHitDetect::Update() {
    InGameMission* mission = Mission();
    if (!mission) return;
    // maxTime is a number of hits here, not seconds. At the default of 1 the first counted hit
    // switches the object off, and hits count only while isInCanNotHitTrigger is set.
    int hits = onlyNpc ? mission->npcHitTimes : mission->totalHitTimes;
    if (hits >= maxTime) gameObject->SetActive(false);
}

// ---- Low speed ----

void LowSpeedDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(missionId, "missionId");
    RegisterValue(lowSpeed, "lowSpeed");
    RegisterValue(keepTime, "keepTime");
}

void LowSpeedDetect::Start() { OpenItsStar(missionId); }

void LowSpeedDetect::Update() {
    InGameMission* mission = Mission();
    if (!mission) return;
    // keepTime itself is the countdown, and faster driving pauses it without refilling it. From
    // 10, six slow seconds, a fast stretch and four more slow seconds leave about 0; the task
    // fails once the value drops below 0.
    if (lowSpeed > mission->nowCarspeed) keepTime -= engine::Time::deltaTime;
    if (keepTime >= 0) return;
    // The singleton needs no check of its own here, because Mission() returned a mission through
    // it just above.
    CarParkGameRule::single->FailInGameMission(missionId);
    gameObject->SetActive(false);
}

// ---- Level clock ----

void InGameTimeDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(missionId, "missionId");
    RegisterValue(maxTime, "maxTime");
}

void InGameTimeDetect::Start() {
    // Turns maxTime from a duration into the clock reading to fall below. With the clock at 300.7
    // and maxTime 60, 240.7 is cut to 240, so the task fails after a little over 60.7 seconds.
    if (CarParkGameRule* rule = CarParkGameRule::single.Get()) maxTime = static_cast<int>(std::trunc(rule->time - maxTime));
}

void InGameTimeDetect::Update() {
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    if (!rule || !(rule->time < static_cast<float>(maxTime))) return;
    rule->FailInGameMission(missionId);
    // Switching off follows the report, so that the failure is not sent again on later frames.
    gameObject->SetActive(false);
}

// ---- Car needs ----

void CarNeedDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(needCar, "needCar");
    RegisterValue(CarName, "CarName");
    RegisterValue(needPaint, "needPaint");
    RegisterValue(paintId, "paintId");
    RegisterValue(needWheel, "needWheel");
    RegisterValue(wheelId, "wheelId");
    RegisterValue(needFullLevel, "needFullLevel");
    RegisterValue(missionId, "missionId");
}

void CarNeedDetect::Start() { Invoke("Detect", 2); }

void CarNeedDetect::Detect() {
    auto user = Main::Sington()->GetUserData();
    // Without user data the earlier answer stands, whereas a car that cannot be found below sets
    // it to false.
    if (!user) return;
    auto car = GameDataAccess::TryGetCustom<CarRecord>(user->GetNowcar());
    if (!car) {
        satisfied = false;
        return;
    }
    // A missing paint or wheel item counts as no match, so the key is never read through a null
    // pointer.
    auto contains = [](const std::shared_ptr<ItemRecord>& item, const std::string& part) {
        return item && item->Key.find(part) != std::string::npos;
    };
    // Starts true and is narrowed by each requirement that is switched on, so all of those must
    // hold together. With none switched on, any car that is found satisfies the task.
    bool ok = true;
    if (needCar) ok = ok && car->Key == CarName;
    if (needPaint) ok = ok && contains(car->GetNowpaint(), "Paint" + std::to_string(paintId));
    if (needWheel) ok = ok && contains(car->GetNowwheel(), "Wheel" + std::to_string(wheelId));
    if (needFullLevel) ok = ok && car->GetNowLevel() == kFullUpgradeLevel;
    satisfied = ok;
}
