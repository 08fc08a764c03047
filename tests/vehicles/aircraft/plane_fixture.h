/*
 * Puts a controllable plane into a small scene for the aircraft tests. SetUp builds the ground,
 * the camera rig and a recording level rule, then loads the plane and hands it to the player
 * through UserVehicles. The rule registers itself as the level's link when it wakes, so it is
 * created before the plane. Tests steer by overriding input axes with Hold and let time pass with
 * Run. The overrides outlast a single call, so TearDown clears them before the scene goes.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/aircraft/air_craft_controller.h"
#include "vehicles/aircraft/plane_machine_ctrl.h"
#include "vehicles/cameras/smooth_follow.h"
#include "vehicles/level_rule_link.h"
#include "vehicles/user_vehicles.h"

// A stand-in level rule: records crash reports with their time and holds the follow camera.
class RecordingLevelRule : public engine::Behaviour, public LevelRuleLink {
    ENGINE_COMPONENT(RecordingLevelRule, engine::Behaviour)
public:
    // Assigned by the fixture after the rule has woken; until then RuleFollowCamera returns null.
    engine::Ref<SmoothFollow> follow;
    std::vector<double> crashTimes;
    std::vector<std::function<void()>> ended;

    SmoothFollow* RuleFollowCamera() const override { return follow.Get(); }
    std::string PlayNextMuisc() override { return ""; }
    void CarDead() override { crashTimes.push_back(engine::Time::time); }
    // The handle is the number of handlers so far, so the first one gets 1.
    int AddGameEndedHandler(const engine::Object*, std::function<void()> handler) override {
        ended.push_back(std::move(handler));
        return static_cast<int>(ended.size());
    }
    void RemoveGameEndedHandler(int) override {}
    bool IsRunning() const override { return true; }
    // Lets a test end the level by hand; the handlers run in the order they were added.
    void EndLevel() {
        for (auto& handler : ended) handler();
    }

    void Awake() override { LevelRuleLink::Register(this); }
    void OnDestroy() override { LevelRuleLink::Unregister(this); }
};

// The content's plane on a wide ground under the level's camera rig, handed the player's control.
class PlaneFixture : public testing_support::SceneFixture {
protected:
    static constexpr double kStep = 0.02;

    void SetUp() override {
        SceneFixture::SetUp();
        Create("AudioManager")->AddComponent<engine::AudioManager>();
        engine::GameObject* ground = Create("Ground");
        ground->SetLayer(engine::LayerMask::NameToLayer("Ground"));
        // The box is 1 thick and centred at -0.5, so its upper face lies at y = 0 and heights can
        // be read as altitudes.
        ground->transform->SetPosition({0, -0.5f, 0});
        ground->transform->SetLocalScale({3000, 1, 3000});
        ground->AddComponent("BoxCollider");
        rig = engine::Instantiate(engine::Resources::Load<engine::GameObject>("CameraRig"));
        rule = Create("Rule")->AddComponent<RecordingLevelRule>();
        rule->follow = rig->GetComponent<SmoothFollow>();
        plane = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Plane/Plane"));
        ASSERT_NE(plane, nullptr);
        flight = plane->GetComponent<AirCraftController>();
        controller = plane->GetComponent<PlaneMachineCtrl>();
        // The plane's components get two steps to start before the handover calls on them.
        Step(2, kStep);
        UserVehicles::GetSington()->ChangeVehicle(plane);
        Run(0.5);
    }
    void TearDown() override {
        for (const char* axis : {"Vertical_Speed", "Vertical_Pitch", "Horizontal_Roll"})
            engine::Input::ClearAxisOverride(axis);
        SceneFixture::TearDown();
    }
    void Run(double seconds) { StepSeconds(seconds, kStep); }
    static void Hold(const std::string& axis, float value) { engine::Input::SetAxisOverride(axis, value); }
    // Up in the air at cruising speed, engine running at full throttle.
    void Airborne(float height = 300, float speed = 80) {
        // The order matters: the held throttle must first wake the engine, since no flight step
        // runs before that. Only then is the plane moved and given its speed. Setting the throttle
        // directly saves the run-up of more than three seconds. The axis stays held afterwards.
        Hold("Vertical_Speed", 1);
        Run(0.1);
        plane->transform->SetPosition({0, height, 0});
        plane->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, speed});
        flight->SetThrottle(1);
        Run(0.1);
    }

    engine::GameObject* rig = nullptr;
    RecordingLevelRule* rule = nullptr;
    engine::GameObject* plane = nullptr;
    AirCraftController* flight = nullptr;
    PlaneMachineCtrl* controller = nullptr;
};
