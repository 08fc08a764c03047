// The mission targets and the guide arrow: nearest target by horizontal distance, ties, destroyed
// targets, the arrow's visibility range and its tilt by the angle to the anchor's heading.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "levels/rule/in_game_mission.h"
#include "levels/rule/mission_arrow.h"
#include "tests/support/scene_fixture.h"

namespace {

// Targets, anchors and the origin of a search are all bare transforms made by Target(). A test
// that needs a lost target destroys the transform's game object and leaves the lists or the arrow
// still referring to it.
class MissionArrowTest : public testing_support::SceneFixture {
protected:
    engine::Transform* Target(engine::Vector3 at) {
        engine::GameObject* object = Create("Target");
        object->transform->SetPosition(at);
        return object->transform;
    }
};

TEST_F(MissionArrowTest, InGameMission_NearestTargetIsHorizontalFirstOfEqualsAndSkipsDestroyed) {
    auto* mission = Create("Mission")->AddComponent<InGameMission>();
    engine::Transform* from = Target({0, 0, 0});
    // With nothing in mainTarget the search returns null, so callers have to expect a missing
    // target.
    EXPECT_EQ(mission->GetNearestTarget(from, false), nullptr);

    engine::Transform* above = Target({0, 100, 5});  // far up, near on the ground plane
    engine::Transform* far = Target({0, 0, 30});
    engine::Transform* tieA = Target({10, 0, 0});
    engine::Transform* tieB = Target({-10, 0, 0});
    // The farthest target, at 30, comes first and the two at 10 follow. A later entry may
    // therefore replace the best so far only when it is strictly nearer; accepting an equal
    // distance would return tieB.
    mission->mainTarget = {far, tieA, tieB};
    EXPECT_EQ(mission->GetNearestTarget(from, false), tieA) << "the one added first wins a tie";
    mission->mainTarget.push_back(above);
    // The target at (0, 100, 5) is 5 away on the ground, less than the 10 of tieA. Measured in a
    // straight line it would be about 100 away and lose.
    EXPECT_EQ(mission->GetNearestTarget(from, false), above) << "height does not count";
    EXPECT_FLOAT_EQ(mission->GetTwoTargetDistance(from, above), 5);

    // A destroyed first entry is passed over, as is one in the middle.
    mission->othertarget = {far, tieB};
    engine::DestroyImmediate(far->gameObject);
    // The second argument picks the list: true searches othertarget, false searches mainTarget.
    EXPECT_EQ(mission->GetNearestTarget(from, true), tieB);
    engine::DestroyImmediate(above->gameObject);
    // mainTarget still has four entries, far, tieA, tieB and above, but the first and the last are
    // now dead. The tie at 10 decides again, in favour of tieA.
    EXPECT_EQ(mission->GetNearestTarget(from, false), tieA);
    mission->othertarget = {};
    // mainTarget still holds live targets here, so an empty othertarget must give null and not
    // fall back to the main list.
    EXPECT_EQ(mission->GetNearestTarget(from, true), nullptr);
}

TEST_F(MissionArrowTest, InGameMission_TaskTextsAndHitsInsideTheNoHitZone) {
    auto* mission = Create("Mission")->AddComponent<InGameMission>();
    mission->missionInfos = {"Park", "Stop", "Keep clear"};
    // Task numbers start at 1 while the list starts at 0: task 2 reads entry 1, "Stop". Number 4
    // would need entry 3 of a three-entry list, so its text stays empty after the label.
    EXPECT_EQ(mission->SucceedInfo(2), "TASK2 Stop");
    EXPECT_EQ(mission->FailInfo(3), "TASK3 Keep clear");
    EXPECT_EQ(mission->FailInfo(4), "TASK4 ") << "out of range gives the bare task label";
    // One AddHit comes before the flag is raised and one after, yet the total is 1: a hit outside
    // the zone is not counted. The NPC hit is tried only with the flag up.
    mission->AddHit();
    mission->isInCanNotHitTrigger = true;
    mission->AddHit();
    mission->AddNpcHit();
    EXPECT_EQ(mission->totalHitTimes, 1);
    EXPECT_EQ(mission->npcHitTimes, 1);
}

TEST_F(MissionArrowTest, MissionArrow_TiltFollowsTheAngleToTheAnchorHeading) {
    struct Case {
        engine::Vector3 target;
        float tiltX;
        float tiltZ;
    };
    // The tilt is linear in the angle within each quarter turn. Straight ahead or behind gives 15
    // on x and 0 on z, and 90 degrees to the side gives 0 and 20. At 45 degrees both are halved,
    // to 7.5 and 10, where a cosine would give about 10.6 on x.
    for (Case c : {Case{{0, 0, 100}, 15, 0}, Case{{0, 0, -100}, 15, 0}, Case{{100, 0, 0}, 0, 20},
                   Case{{100, 0, 100}, 7.5f, 10}}) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.z);
        engine::Transform* anchor = Target({0, 0, 0});
        auto* arrow = Create("Arrow")->AddComponent<MissionArrow>();
        arrow->target = anchor;
        arrow->lookTarget = Target(c.target);
        Step(2);
        EXPECT_NEAR(arrow->angleOffset.x, c.tiltX, 1e-3f);
        EXPECT_NEAR(arrow->angleOffset.z, c.tiltZ, 1e-3f);
        // The arrow points at the target on the ground plane.
        engine::Vector3 forward = arrow->transform->Forward();
        // The height is dropped before comparing because the tilt can pitch the forward vector: 15
        // degrees of pitch alone would bring the dot product down to about 0.966. The limit of
        // 0.999 allows roughly 2.5 degrees of error in heading.
        engine::Vector3 flat(forward.x, 0, forward.z);
        engine::Vector3 wanted(c.target.x, 0, c.target.z);
        EXPECT_GT(engine::Vector3::Dot(flat.Normalized(), wanted.Normalized()), 0.999f);
        EXPECT_EQ(arrow->transform->LocalScale(), engine::Vector3::One());
    }
}

// Hidden means a scale of zero, not an inactive object, so the arrow keeps updating and can come
// back by itself. Each change needs a Step before the scale is read.
TEST_F(MissionArrowTest, MissionArrow_HiddenWithoutTargetOutOfRangeOrSwitchedOff) {
    engine::Transform* anchor = Target({0, 2, 0});
    auto* arrow = Create("Arrow")->AddComponent<MissionArrow>();
    arrow->target = anchor;
    Step(1);
    EXPECT_EQ(arrow->transform->LocalScale(), engine::Vector3::Zero()) << "no target";

    // The anchor is at height 2 and the target at 50, so the straight distance is about 52. Only a
    // flat measure of 19.9 keeps the arrow hidden here.
    engine::Transform* look = Target({0, 50, 19.9f});
    arrow->lookTarget = look;
    Step(1);
    EXPECT_EQ(arrow->transform->LocalScale(), engine::Vector3::Zero()) << "19.9 units away";
    // The arrow follows its anchor even while it is hidden.
    EXPECT_EQ(arrow->transform->Position(), anchor->Position());
    // The lower limit is inclusive: exactly 20 already shows the arrow.
    look->SetPosition({0, 50, 20});
    Step(1);
    EXPECT_EQ(arrow->transform->LocalScale(), engine::Vector3::One()) << "20 units away, measured flat";
    look->SetPosition({0, 0, 5000.5f});
    Step(1);
    EXPECT_EQ(arrow->transform->LocalScale(), engine::Vector3::Zero()) << "beyond 5000";
    // Back in range at 100, so the switch is the only reason left for hiding. It is raised again
    // below, before the target is destroyed, for the same reason.
    look->SetPosition({0, 0, 100});
    arrow->show = false;
    Step(1);
    EXPECT_EQ(arrow->transform->LocalScale(), engine::Vector3::Zero()) << "switched off";
    arrow->show = true;
    engine::DestroyImmediate(look->gameObject);
    Step(1);
    EXPECT_EQ(arrow->transform->LocalScale(), engine::Vector3::Zero()) << "target destroyed";
}

TEST_F(MissionArrowTest, MissionArrow_ChangeColorSetsTheMaterialColour) {
    auto* arrow = Create("Arrow")->AddComponent<MissionArrow>();
    arrow->ChangeColor({1, 0, 0, 1});  // no material: nothing to colour
    auto material = std::make_unique<engine::Material>();
    // The test keeps ownership of the material; the arrow is only handed its address.
    arrow->arrowMat = material.get();
    arrow->ChangeColor({0, 1, 0, 1});
    engine::Color color = material->GetColor("_Color");
    EXPECT_EQ(color.g, 1);
    EXPECT_EQ(color.r, 0);
}

}  // namespace
