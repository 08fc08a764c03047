/*
 * Drives the endless ring run from two entry points: MissionStart sets up the placer and the first
 * ring, then EnterMessage repeats the cycle for each ring passed. Both draw a distance, place a
 * ring with it and turn the same stored distance into a time allowance for the level rule.
 * Subclasses supply the roads and the checkpoint counter.
 */
#include "levels/modes/ring_run_mode.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/random.h"
#include "framework/ui/ui_tween.h"
#include "levels/car_park_game_rule.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(RingRunMode)
void RingRunMode::Reflect(engine::TypeBuilder<RingRunMode>& t) {
    t.Field("randomRingAdder", &RingRunMode::randomRingAdder)
        .Field("speedIncreaseInterval", &RingRunMode::speedIncreaseInterval)
        .Field("speedIncreaseMulti", &RingRunMode::speedIncreaseMulti)
        .Field("nowSpeed", &RingRunMode::nowSpeed)
        .Field("nowIntervalTime", &RingRunMode::nowIntervalTime)
        .Field("MinDiatance", &RingRunMode::MinDiatance)
        .Field("MaxDiatance", &RingRunMode::MaxDiatance)
        .Field("nowDiatance", &RingRunMode::nowDiatance)
        .Method("EnterMessage", &RingRunMode::EnterMessage)
        .Method("GetRandomDiatance", &RingRunMode::GetRandomDiatance)
        .Method("GetNowIntervalTime", &RingRunMode::GetNowIntervalTime);
}

float RingRunMode::GetRandomDiatance() {
    nowDiatance = engine::Random::Range(MinDiatance, MaxDiatance);
    return nowDiatance;
}

float RingRunMode::GetNowIntervalTime() {
    // With the default speed fields a distance of 600 gives 600 / (10 + 1 * 0) = 60 seconds; once
    // the multiplier is 5 the same distance gives 600 / 15 = 40.
    nowIntervalTime = nowDiatance / (nowSpeed + speedIncreaseInterval * speedIncreaseMulti);
    return nowIntervalTime;
}

void RingRunMode::SetAllowance() {
    float allowance = GetNowIntervalTime();
    if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->time = allowance;
}

void RingRunMode::MissionStart() {
    MissionNode::MissionStart();
    UserVehicles* registry = UserVehicles::GetSington();
    registry->SearchVehicle();
    // Leaving here also skips the clock and AfterStart, so a mode without a placer keeps its
    // previous camera.
    if (!randomRingAdder) {
        engine::Log::Error("Mode " + gameObject->Name() + ": no ring placer; no ring is placed", this);
        return;
    }
    randomRingAdder->roads = ModeRoads();
    if (registry->nowUserCar) randomRingAdder->IntTarget(registry->nowUserCar->transform);
    else engine::Log::Warning("Mode " + gameObject->Name() + ": no vehicle in the scene to start from", this);
    // The draw stores nowDiatance, which SetAllowance reads next; in the other order the clock
    // would be timed for the previous distance.
    randomRingAdder->CreatRandomPoints(GetRandomDiatance());
    SetAllowance();
    AfterStart();
}

void RingRunMode::EnterMessage(engine::GameObject* target) {
    UITween::ShowTween("CheckPointAnimation");
    if (randomRingAdder) randomRingAdder->CreatRandomPoints(GetRandomDiatance());
    // The allowance is taken before the multiplier grows, so with the defaults the first two rings
    // are timed at speed 10 and the third at 11.
    SetAllowance();
    speedIncreaseMulti += 1;
    if (CarParkGameRule* rule = CarParkGameRule::single.Get(); rule && rule->ingameMission)
        rule->ingameMission->completeMissionNumber += 1;
    CountCheckpoint();
    engine::Log::Info("EnterTarget:" + (target ? target->Name() : std::string("null")), this);
}
