// The level's zones for the park marker ("ParkCube"): inside the other-targets zone the guide arrow
// turns red and looks at the optional targets, inside the rear-camera zone the rear camera's angle
// flag is up (and down again on leaving or when the zone goes), and the message trigger tells its
// own object and its parents that the marker came in; other objects leave all of them unmoved.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "levels/world/level_triggers.h"
#include "tests/levels/rule/rule_fixture.h"
#include "vehicles/cameras/car_back_camera_deal.h"

namespace {

// Hears the message trigger's call.
class MarkerHeard : public engine::Behaviour {
    ENGINE_COMPONENT(MarkerHeard, engine::Behaviour)
public:
    std::vector<std::string> from;
    void MarkerIn(engine::GameObject* marker) { from.push_back(marker ? marker->Name() : "none"); }
};

}  // namespace

ENGINE_REGISTER(MarkerHeard)
void MarkerHeard::Reflect(engine::TypeBuilder<MarkerHeard>& t) { t.Method("MarkerIn", &MarkerHeard::MarkerIn); }

namespace {

class LevelTriggersTest : public rule_test::RuleFixture {
protected:
    // A trigger zone at the origin, 4 units wide, holding `T`.
    template <typename T>
    T* Zone(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* zone = Create(name);
        if (parent) zone->transform->SetParent(parent->transform, false);
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {4, 4, 4};
        return zone->AddComponent<T>();
    }
    // A moving body named `name` placed far off; Enter and Leave move it into and out of the zones.
    engine::GameObject* Mover(const char* name) {
        engine::GameObject* mover = Create(name);
        mover->transform->SetPosition({50, 0, 0});
        auto* body = mover->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        mover->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
        return mover;
    }
    void Enter(engine::GameObject* mover) {
        mover->transform->SetPosition({0, 0, 0});
        Step(3, 0.02);
    }
    void Leave(engine::GameObject* mover) {
        mover->transform->SetPosition({50, 0, 0});
        Step(3, 0.02);
    }
};

TEST_F(LevelTriggersTest, OtherTargetsZone_TurnsTheArrowToTheOptionalTargetsWhileTheMarkerIsIn) {
    BuildRule();
    Zone<OtherMissionTrigger>("OtherTargets");
    // Checked within the rule's first 0.2 s: its look-up then finds no optional target and turns back.
    engine::GameObject* marker = Mover("ParkCube");
    Enter(marker);
    EXPECT_TRUE(rule->arrowLookOther);
    Leave(marker);
    EXPECT_FALSE(rule->arrowLookOther);
    engine::GameObject* stranger = Mover("Crate");
    Enter(stranger);
    EXPECT_FALSE(rule->arrowLookOther) << "only the marker counts";
}

TEST_F(LevelTriggersTest, RearCameraZone_RaisesTheAngleFlagWhileTheMarkerIsIn) {
    BuildRule();
    auto* deal = camera->gameObject->AddComponent<CarBackCameraDeal>();
    auto* zone = Zone<UseCarBackCameraTrigger>("RearCamera");
    engine::GameObject* stranger = Mover("Crate");
    Enter(stranger);
    EXPECT_FALSE(deal->useAngel);
    Leave(stranger);
    engine::GameObject* marker = Mover("ParkCube");
    Enter(marker);
    EXPECT_TRUE(deal->useAngel);
    Leave(marker);
    EXPECT_FALSE(deal->useAngel);
    Enter(marker);
    ASSERT_TRUE(deal->useAngel);
    zone->SetEnabled(false);
    EXPECT_FALSE(deal->useAngel) << "a zone that goes lowers the flag";
}

TEST_F(LevelTriggersTest, MessageTrigger_TellsItsObjectAndItsParentsThatTheMarkerCameIn) {
    engine::GameObject* parent = Create("Gate");
    auto* parentHeard = parent->AddComponent<MarkerHeard>();
    auto* trigger = Zone<TriggerSendMasage>("GateZone", parent);
    trigger->messageName = "MarkerIn";
    auto* ownHeard = trigger->gameObject->AddComponent<MarkerHeard>();
    engine::GameObject* stranger = Mover("Crate");
    Enter(stranger);
    EXPECT_TRUE(ownHeard->from.empty());
    Leave(stranger);
    engine::GameObject* marker = Mover("ParkCube");
    Enter(marker);
    EXPECT_EQ(ownHeard->from, std::vector<std::string>{"ParkCube"});
    EXPECT_EQ(parentHeard->from, std::vector<std::string>{"ParkCube"});
    // The default name has no receiver: no error.
    trigger->messageName = "TriggerEnter";
    Leave(marker);
    Enter(marker);
    EXPECT_EQ(ownHeard->from.size(), 1u);
    ExpectNothingLoggedAbove(engine::LogLevel::Warning);
}

}  // namespace
