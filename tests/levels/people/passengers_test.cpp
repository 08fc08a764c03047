// The shipped passengers on foot: a boarding walk that starts on the bus side of its path goes
// straight for the door and vanishes inside, a two-point walk climbs at the first point, a hurried
// walker covers five times the ground per frame, a walker keeps its feet on a ramp by the ground
// ahead, an alighting walk settles on its spot; and the pool hands out every template once per
// cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "levels/bus/bus_container.h"
#include "levels/people/dance_people.h"
#include "levels/people/people_template_loader.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Vector3;

constexpr double kFrame = 0.02;

float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class PassengersTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The pavement: its top at height 0.
        Box("Pavement", {0, -0.5f, 0}, {60, 1, 60});
    }
    engine::GameObject* Box(const std::string& name, Vector3 position, Vector3 size, Vector3 euler = {}) {
        auto* box = Create(name);
        box->transform->SetPositionAndRotation(position, engine::Quaternion::Euler(euler));
        box->AddComponent<engine::BoxCollider>()->size = size;
        return box;
    }
    DancePeople* Figure(Vector3 at, float yaw = 0, const std::string& name = "Student1") {
        auto* figure = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Persons/" + name));
        figure->transform->SetPositionAndRotation(at, engine::Quaternion::Euler(0, yaw, 0));
        return figure->GetComponent<DancePeople>();
    }
    std::vector<engine::Ref<engine::Transform>> Path(const std::vector<Vector3>& points, float lastYaw = 0) {
        std::vector<engine::Ref<engine::Transform>> path;
        for (Vector3 at : points) {
            auto* point = Create("Point");
            point->transform->SetPosition(at);
            path.emplace_back(point->transform);
        }
        path.back()->SetRotation(engine::Quaternion::Euler(0, lastYaw, 0));
        return path;
    }
    static std::string State(DancePeople* person) { return person->animator->CurrentStateName(); }
};

TEST_F(PassengersTest, BoardingFromTheBusSideOfThePath_GoesStraightForTheDoorAndVanishesInside) {
    // Kerb far out, kerb at the door, the door, inside; the last point faces +z, so +x is its right.
    auto path = Path({{6, 0, -6}, {4, 0, 0}, {2, 0, 0}, {0.5f, 0.4f, 0}});
    DancePeople* person = Figure({3, 0, 3}, 180);
    ASSERT_EQ(State(person), "IdleStand");
    person->WalkToTarget(path);
    EXPECT_EQ(person->nowPoint, 2) << "heads for the second-to-last point";
    EXPECT_LT(Vector3::Distance(person->transform->Position(), {3, 0, 3}), 1e-4f) << "not moved to the path's start";
    Step(1, kFrame);
    EXPECT_EQ(State(person), "IdleWalk");
    float nearestKerb = 1e9f;
    bool climbed = false;
    for (int i = 0; i < 1000 && person->gameObject->ActiveSelf(); ++i) {
        Step(1, kFrame);
        nearestKerb = std::min(nearestKerb, Flat(person->transform->Position(), path[1]->Position()));
        climbed = climbed || State(person) == "UphillWalk";
    }
    EXPECT_FALSE(person->gameObject->ActiveSelf()) << "gone into the bus";
    EXPECT_FALSE(person->walkToTarget);
    EXPECT_TRUE(climbed) << "climbs in from the door";
    EXPECT_GT(nearestKerb, 1.0f) << "never went back to the kerb points";

    // From the kerb side the same path starts at its first point, on the ground.
    DancePeople* other = Figure({-3, 2, 3});
    other->WalkToTarget(path);
    EXPECT_EQ(other->nowPoint, 0);
    EXPECT_NEAR(other->transform->Position().x, 6, 1e-4f);
    EXPECT_NEAR(other->transform->Position().z, -6, 1e-4f);
    EXPECT_NEAR(other->transform->Position().y, 0, 1e-3f) << "dropped onto the pavement";
}

TEST_F(PassengersTest, TwoPointBoarding_ClimbsOnReachingTheFirstAndVanishesAtTheSecond) {
    auto path = Path({{0, 0, 4}, {0, 0, 8}});
    DancePeople* person = Figure({-0.5f, 0, 0});
    person->WalkToTarget(path);
    std::string stateAtFirst;
    for (int i = 0; i < 1000 && person->gameObject->ActiveSelf(); ++i) {
        const int before = person->nowPoint;
        Step(1, kFrame);
        if (before == 0 && person->nowPoint == 1) {
            stateAtFirst = State(person);
            EXPECT_LT(Flat(person->transform->Position(), path[0]->Position()), 0.5f);
        }
    }
    EXPECT_EQ(stateAtFirst, "UphillWalk");
    EXPECT_FALSE(person->gameObject->ActiveSelf());
    EXPECT_EQ(person->nowPoint, 2);
}

TEST_F(PassengersTest, HurriedWalker_CoversFiveTimesTheGroundPerFrame) {
    // Two walkers already facing their far points, one at the skip's hurry.
    DancePeople* calm = Figure({-2, 0, 0});
    DancePeople* hurried = Figure({2, 0, 0});
    calm->WalkToTarget(Path({{-2, 0, 0}, {-2, 0, 30}, {-2, 0, 31}}));
    hurried->WalkToTarget(Path({{2, 0, 0}, {2, 0, 30}, {2, 0, 31}}));
    hurried->tranlateSpeed = 5;
    Step(2, kFrame);
    const Vector3 calmFrom = calm->transform->Position(), hurriedFrom = hurried->transform->Position();
    Step(10, kFrame);
    const float calmWay = Flat(calm->transform->Position(), calmFrom);
    const float hurriedWay = Flat(hurried->transform->Position(), hurriedFrom);
    EXPECT_NEAR(calmWay, 1 * 10 * kFrame, 1e-3f);
    EXPECT_NEAR(hurriedWay / calmWay, 5, 0.01f);
}

TEST_F(PassengersTest, WalkerUpARamp_KeepsToTheHigherGroundAheadAndDoesNotSink) {
    // A ramp rising 1 in 4 toward +z from z = 2 to z = 10 (height 0 to 2).
    const float rise = std::atan2(2.0f, 8.0f) * 57.2957795f;
    // A slab one unit thick whose top face runs through (0, 1, 6).
    const float radians = rise * 0.0174533f;
    Box("Ramp", {0, 1 - 0.5f * std::cos(radians), 6 + 0.5f * std::sin(radians)}, {4, 1, std::hypot(8.0f, 2.0f)},
        {-rise, 0, 0});
    auto ground = [](float z) { return std::clamp((z - 2) / 4, 0.0f, 2.0f); };
    DancePeople* person = Figure({0, 0, -1});
    person->WalkToTarget(Path({{0, 0, 0}, {0, 2, 14}, {0, 2, 15}}));
    bool lookedAhead = false;
    float deepest = 0;
    for (int i = 0; i < 600 && person->transform->Position().z < 9; ++i) {
        Step(1, kFrame);
        const Vector3 at = person->transform->Position();
        if (at.z > 3 && at.z < 8) {
            deepest = std::min(deepest, at.y - ground(at.z));
            // The ground it keeps to is the ground half a unit ahead, above the ground underfoot.
            lookedAhead = lookedAhead || (person->newTargetPosition.y > ground(at.z) + 0.05f &&
                                          std::abs(person->newTargetPosition.y - person->forwardTargetPoisiton.y) < 1e-4f);
        }
    }
    EXPECT_GT(person->transform->Position().z, 9) << "walked up the ramp";
    EXPECT_TRUE(lookedAhead);
    EXPECT_GT(deepest, -0.1f) << "feet never sank into the slope";
}

TEST_F(PassengersTest, AlightingWalk_SettlesOnItsSpotFacingItsWay) {
    // Out from the door to the kerb, then the spot, which faces back toward the road (-x).
    auto path = Path({{1.4f, 0, 0}, {3.4f, 0, 0}, {5, 0, 3}}, -90);
    DancePeople* person = Figure({1.4f, 0, 0}, 90);
    person->isGetOn = false;
    person->WalkToTarget(path);
    for (int i = 0; i < 1000 && !person->isOver; ++i) Step(1, kFrame);
    ASSERT_TRUE(person->isOver);
    EXPECT_FALSE(person->walkToTarget);
    EXPECT_TRUE(person->gameObject->ActiveSelf()) << "stays at the stop";
    StepSeconds(0.4, kFrame);
    EXPECT_LT(Flat(person->transform->Position(), path.back()->Position()), 0.5f);
    EXPECT_NEAR(person->transform->Position().y, 0, 0.05f) << "stands on the pavement";
    EXPECT_NEAR(person->transform->EulerAngles().y, 270, 0.5f) << "turned as its spot";
    EXPECT_EQ(State(person), "IdleStand");
}

TEST_F(PassengersTest, Pool_HandsOutEveryTemplateOncePerCycle) {
    PeopleTemplateLoader* pool = BusContainer::GetSington()->Loader();
    ASSERT_NE(pool, nullptr);
    const size_t students = pool->dancePeopleTemplateList_Student.size();
    const size_t teachers = pool->dancePeopleTemplateList_Teacher.size();
    ASSERT_GE(students, 2u);
    ASSERT_GE(teachers, 2u);
    struct Case {
        const char* kind;
        size_t size;
        DancePeople* (PeopleTemplateLoader::*take)();
    };
    for (const Case& c : {Case{"students", students, &PeopleTemplateLoader::RandomDancePeopleTemplate},
                          Case{"teachers", teachers, &PeopleTemplateLoader::RandomTeacherTemplate}}) {
        // Two whole cycles and the start of a third.
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::set<std::string> handed;
            const size_t takes = cycle < 2 ? c.size : 2;
            for (size_t i = 0; i < takes; ++i) {
                DancePeople* figure = (pool->*c.take)();
                ASSERT_NE(figure, nullptr) << c.kind;
                handed.insert(figure->name);
            }
            EXPECT_EQ(handed.size(), takes) << c.kind << ": no template twice within cycle " << cycle;
        }
    }
}

}  // namespace
