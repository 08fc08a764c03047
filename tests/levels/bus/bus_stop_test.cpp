// The bus stops with the shipped passengers: boarding releases a passenger every 1.5 s after the
// bus has parked while the level clock counts up, the counter follows each release, and the door
// sign comes back with the countdown when the last is inside; alighting takes out passengers
// that boarded (never the last to board while others are aboard), the second 2 s after the first,
// and leaves the clock counting up once the driver has said goodbye. Teachers board first; the
// skip fades the screen once enough are aboard, hurries the walkers and lets the rest follow
// quickly.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/audio_manager.h"
#include "engine/core/time.h"
#include "framework/core/fade_effect.h"
#include "framework/core/time_manager.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_tween.h"
#include "levels/bus/bus_container.h"
#include "levels/bus/bus_park_mission.h"
#include "levels/bus/get_off_bus_node.h"
#include "levels/bus/get_on_bus_node.h"
#include "levels/bus/node_calculate.h"
#include "tests/levels/park/test_level.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/bus_road_info.h"

using namespace park_test;

namespace {

constexpr double kFrame = 0.02;

class BusStopTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        rule = MakeRule();
        Create("AudioManager")->AddComponent<engine::AudioManager>();
        auto* counterObject = Create("Counter");
        label = Create("Label")->AddComponent<engine::Text>();
        counter = counterObject->AddComponent<NodeCalculate>();
        counter->showtext = label;
        counter->UpdateShowNode();
        frontDoor = DoorSign("OpenBusDoor");
        backDoor = DoorSign("OpenBackDoor");
        root = Create("Mission");
        bus = MakeVehicle("Bus", {0, 0, -40});
        // The bus's paths on its marker: kerb, door, inside; and out from the door to the kerb.
        auto* info = bus.cube->AddComponent<BusRoadInfo>();
        info->list = {Point({3.4f, -1, 1.8f}), Point({1.6f, -1, 1.8f}), Point({0.5f, -0.2f, 1.8f})};
        info->getOffPointList = {Point({1.4f, -1, 1.8f}), Point({3.4f, -1, 1.2f})};
    }
    engine::Transform* Point(engine::Vector3 local) {
        auto* point = Create("PathPoint");
        point->transform->SetParent(bus.cube->transform, false);
        point->transform->SetLocalPosition(local);
        return point->transform;
    }
    engine::GameObject* DoorSign(const std::string& id) {
        auto* sign = Create(id);
        auto* tween = sign->AddComponent<UITween>();
        tween->tweenName = id;
        tween->tweenType = UITween::UITweenType::uiScale;
        tween->showStartScale = {0, 0, 0};
        tween->showTargetScale = {1, 1, 1};
        tween->hideScale = {0, 0, 0};
        tween->showTime = tween->hideTime = 0.1f;
        return sign;
    }
    // A stop at `z` whose spots stand on the kerb to the bay's right.
    // `people` waiting (boarding) or to take out (alighting).
    // Setup runs before the stop starts (teachers, the skip).
    template <typename T>
    T* Stop(const std::string& name, float z, int people, ChainProbe** next, int spotCount = 4,
            const std::function<void(T*)>& setup = {}) {
        T* stop = NodeBeforeProbe<T>(name, root, next, false);
        stop->transform->SetPosition({0, 0, z});
        stop->parkAre = MakeBay(name + "Bay", {0, 0, z});
        stop->parkAre->completeTime = 0.5f;
        auto* spots = stop->gameObject->template AddComponent<PeoplePositions>();
        for (int i = 0; i < spotCount; ++i) {
            auto* wait = Create("Wait");
            wait->transform->SetPositionAndRotation({4.5f, 0, z - 1.5f + i},
                                                    engine::Quaternion::Euler(0, -90, 0));
            spots->emptyGetInPosition.emplace_back(wait->transform);
            auto* stand = Create("Stand");
            stand->transform->SetPositionAndRotation({5, 0, z + 2.5f + i},
                                                     engine::Quaternion::Euler(0, 180, 0));
            spots->emptyGetOffPosition.emplace_back(stand->transform);
        }
        stop->peoplePositions = spots;
        if constexpr (std::is_same_v<T, GetOnBusNode>)
            stop->waitPeopleCount = people;
        else
            stop->peopleNumber = people;
        if (setup) setup(stop);
        stop->gameObject->SetActive(true);
        Step(1, kFrame);
        stop->MissionInit();
        stop->MissionStart();
        return stop;
    }
    // Parks the bus in the stop's bay and steps until the stop has taken it (the clock turns).
    void ParkAt(BusStopNode* stop) {
        bus.Place({0, 0, stop->transform->Position().z});
        ASSERT_TRUE(StepUntilTrue([&] { return !stop->DoOnce; }, 2));
    }
    template <typename F>
    bool StepUntilTrue(F done, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Step(1, kFrame);
        }
        return done();
    }
    std::string Label() const { return label->GetText(); }

    // What happened when, in game seconds after the parking, until `seconds` have passed: when each
    // passenger started walking (-1: never), when the counter rose, when the screen fade came up,
    // and when the last passenger's walking speed was raised to the hurry and set back to 1.
    struct Timeline {
        std::vector<double> starts;
        std::vector<double> counted;
        double fade = -1, hurried = -1, calmed = -1;
        float fastest = 0;  // the last passenger's highest walking speed
    };
    Timeline Record(BusStopNode* stop, const std::vector<engine::Ref<DancePeople>>& people, double seconds) {
        Timeline line;
        line.starts.assign(people.size(), -1);
        const double t0 = engine::Time::time;
        auto count = [&] { return counter->sum + counter->currnum; };
        int lastCount = count();
        auto look = [&] {
            const double now = engine::Time::time - t0;
            for (size_t i = 0; i < people.size(); ++i) {
                DancePeople* person = people[i].Get();
                bool started = person && (person->walkToTarget || !person->gameObject->ActiveSelf() || person->isOver);
                if (started && line.starts[i] < 0) line.starts[i] = now;
            }
            for (int c = count(); lastCount < c; ++lastCount) line.counted.push_back(now);
            if (line.fade < 0 && FadeEffect::single) line.fade = now;
            const float speed = people.empty() || !people.back() ? 1 : people.back()->tranlateSpeed;
            if (line.hurried < 0 && speed > 1) line.hurried = now;
            line.fastest = std::max(line.fastest, speed);
            if (line.hurried >= 0 && line.calmed < 0 && speed == 1) line.calmed = now;
        };
        look();
        (void)stop;
        while (engine::Time::time - t0 < seconds) {
            Step(1, kFrame);
            look();
        }
        return line;
    }
    // Each time follows the one before by its gap within a frame of game time (a delayed call
    // runs on the first frame at or after it is due and the next is counted from there); the
    // first time is 0 when `from` is none.
    static void ExpectGaps(const std::vector<double>& actual, const std::vector<double>& gaps, const char* what,
                           double from = 0) {
        ASSERT_EQ(actual.size(), gaps.size()) << what;
        const double frame = kFrame * engine::Time::timeScale + 1e-6;
        for (size_t i = 0; i < gaps.size(); ++i)
            EXPECT_NEAR(actual[i] - (i ? actual[i - 1] : from), gaps[i], frame) << what << " " << i;
    }
    static void ExpectGap(double later, double earlier, double gap, const char* what) {
        EXPECT_NEAR(later - earlier, gap, kFrame * engine::Time::timeScale + 1e-6) << what;
    }

    CarParkGameRule* rule = nullptr;
    NodeCalculate* counter = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* frontDoor = nullptr;
    engine::GameObject* backDoor = nullptr;
    engine::GameObject* root = nullptr;
    Vehicle bus;
};

TEST_F(BusStopTest, GetOnBusNode_ReleasesAPassengerEveryOneAndAHalfSecondsWhileTheClockCountsUp) {
    EXPECT_EQ(Label(), "0/0");
    ChainProbe* next = nullptr;
    auto* stop = Stop<GetOnBusNode>("Board", 0, 3, &next);
    ASSERT_EQ(stop->getInList.size(), 3u);
    for (auto& person : stop->getInList) EXPECT_EQ(person->animator->CurrentStateName(), "IdleStand");
    rule->decreaseTime = true;

    ParkAt(stop);
    EXPECT_FALSE(rule->decreaseTime) << "the clock counts up while passengers board";
    auto walking = [&] {
        int n = 0;
        for (auto& person : stop->getInList) n += person->walkToTarget || !person->gameObject->ActiveSelf();
        return n;
    };
    EXPECT_EQ(walking(), 1);
    EXPECT_EQ(stop->getInList[0]->animator->CurrentStateName(), "IdleWalk");
    struct Mark {
        double at;
        int walking;
        const char* label;
    };
    // Times from the parking: the second starts at 1.5 s, the third at 3.0 s; each is counted aboard
    // 1.5 s after it started.
    const Mark marks[] = {{1.45, 1, "0/0"}, {1.55, 2, "0/1"}, {2.95, 2, "0/1"},
                          {3.05, 3, "0/2"}, {4.45, 3, "0/2"}, {4.55, 3, "0/3"}};
    double now = 0;
    for (const Mark& m : marks) {
        StepSeconds(m.at - now, kFrame);
        now = m.at;
        EXPECT_EQ(walking(), m.walking) << m.at;
        EXPECT_EQ(Label(), m.label) << m.at;
    }
    EXPECT_EQ(BusContainer::GetSington()->inbusPersons.size(), 3u);
    ASSERT_TRUE(StepUntilTrue([&] { return !stop->isActive; }, 15)) << "every passenger got in";
    EXPECT_TRUE(rule->decreaseTime) << "the countdown resumes";
    EXPECT_EQ(next->starts, 1);
    StepSeconds(0.2, kFrame);
    EXPECT_NEAR(frontDoor->transform->LocalScale().x, 1, 1e-3) << "the door sign is back";
    for (auto& person : stop->getInList) EXPECT_FALSE(person->gameObject->ActiveSelf());
}

TEST_F(BusStopTest, GetOffBusNode_TakesOutPassengersWhoBoardedButNotTheLastToBoard) {
    ChainProbe* next = nullptr;
    auto* board = Stop<GetOnBusNode>("Board", 0, 3, &next);
    ParkAt(board);
    ASSERT_TRUE(StepUntilTrue([&] { return !board->isActive && counter->sum == 3; }, 20));
    std::vector<std::string> boarded;
    for (auto& person : BusContainer::GetSington()->inbusPersons) boarded.push_back(person->name);
    ASSERT_EQ(boarded.size(), 3u);

    auto* alight = Stop<GetOffBusNode>("Alight", 30, 2, &next);
    rule->decreaseTime = true;
    ParkAt(alight);
    ASSERT_EQ(alight->getOutList.size(), 2u);
    std::vector<std::string> out;
    for (auto& person : alight->getOutList) out.push_back(person->name);
    std::sort(out.begin(), out.end());
    std::vector<std::string> firstTwo(boarded.begin(), boarded.begin() + 2);
    std::sort(firstTwo.begin(), firstTwo.end());
    EXPECT_EQ(out, firstTwo) << "the last to board stays aboard";
    ASSERT_EQ(BusContainer::GetSington()->inbusPersons.size(), 1u);
    EXPECT_EQ(BusContainer::GetSington()->inbusPersons[0]->name, boarded[2]);

    const struct {
        double at;
        const char* label;
    } marks[] = {{1.95, "0/3"}, {2.05, "1/3"}, {3.45, "1/3"}, {3.55, "2/3"}};
    double now = 0.2;
    StepSeconds(now, kFrame);
    EXPECT_NEAR(backDoor->transform->LocalScale().x, 0, 1e-3) << "the back door sign folds away";
    for (const auto& m : marks) {
        StepSeconds(m.at - now, kFrame);
        now = m.at;
        EXPECT_EQ(Label(), m.label) << m.at;
    }
    bool goodbye = false;
    ASSERT_TRUE(StepUntilTrue(
        [&] {
            goodbye = goodbye || !engine::AudioManager::PlayingSourcesOf("BusDriverGoodBye").empty();
            return !alight->isActive;
        },
        15));
    Step(1, kFrame);
    EXPECT_TRUE(goodbye || !engine::AudioManager::PlayingSourcesOf("BusDriverGoodBye").empty());
    EXPECT_FALSE(rule->decreaseTime) << "after an alighting stop the clock counts up";
    for (auto& person : alight->getOutList) {
        EXPECT_TRUE(person->isOver);
        EXPECT_EQ(person->animator->CurrentStateName(), "IdleStand");
    }
}

TEST_F(BusStopTest, Stops_WithoutSpotsOrPassengersLogAndCarryOn) {
    ChainProbe* next = nullptr;
    auto* board = Stop<GetOnBusNode>("Board", 0, 6, &next);  // four spots only
    EXPECT_EQ(board->getInList.size(), 4u);
    EXPECT_TRUE(Logged().Contains("no free waiting spot for passenger 5 of 6"));

    // Nobody aboard: an alighting stop completes at its first check after parking.
    auto* alight = Stop<GetOffBusNode>("Alight", 30, 3, &next);
    ParkAt(alight);
    Step(2, kFrame);
    EXPECT_FALSE(alight->isActive);
    EXPECT_EQ(alight->peopleNumber, 0);

    // A simple stop whose placed passengers are fewer than those who stay home.
    auto* simple = Create("SimpleStop")->AddComponent<BusParkMission>();
    (void)simple;
    EXPECT_TRUE(Logged().Contains("fewer passengers placed than stay home"));
}

TEST_F(BusStopTest, GetOnBusNode_SkipFadesOnceFourAreAboardThenTheRestFollowATenthApartAndHurry) {
    ChainProbe* next = nullptr;
    auto* stop = Stop<GetOnBusNode>("Board", 0, 6, &next, 6, [](GetOnBusNode* s) { s->skip = true; });
    ASSERT_EQ(stop->getInList.size(), 6u);
    // The scale the game runs at; the end of the hurry sets it back to 1.
    TimeManager::SetScale(0.5f);
    ParkAt(stop);
    const Timeline line = Record(stop, stop->getInList, 7.5);
    // Starts at 0, 1.5, 3.0 and 4.5 s; the fourth is counted aboard at 6.0 s, which runs the skip:
    // the fifth starts at once and the sixth a tenth later.
    ExpectGaps(line.starts, {0, 1.5, 1.5, 1.5, 1.5, 0.1}, "started walking");
    ExpectGaps(line.counted, {1.5, 1.5, 1.5, 1.5, 0.1, 0.1}, "counted aboard");
    ASSERT_EQ(line.counted.size(), 6u);
    ExpectGap(line.fade, line.counted[3], 0, "the fade comes up as the fourth is counted aboard");
    ExpectGap(line.hurried, line.fade, 0.5, "walkers hurry half a second into the fade");
    ExpectGap(line.calmed, line.fade, 1.0, "and walk at their own pace a second into it");
    EXPECT_FLOAT_EQ(line.fastest, 5) << "boarding passengers hurry at 5";
    EXPECT_FLOAT_EQ(stop->nextPeopleTime, 0.1f);
    EXPECT_FALSE(stop->skip) << "the skip runs once";
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 1);
    ASSERT_TRUE(StepUntilTrue([&] { return !stop->isActive; }, 20));
    EXPECT_EQ(Label(), "0/6");
}

TEST_F(BusStopTest, GetOnBusNode_TeachersBoardFirstFromTheirPlaceholdersAndTheSkipWaitsForTheSixth) {
    std::vector<engine::GameObject*> placeholders;
    for (int i = 0; i < 2; ++i) {
        auto* placeholder = Create("TeacherPlace" + std::to_string(i));
        placeholder->AddComponent<DancePeople>();
        placeholder->transform->SetPositionAndRotation({4.5f, 0, -4.0f - i}, engine::Quaternion::Euler(0, -60, 0));
        placeholders.push_back(placeholder);
    }
    ChainProbe* next = nullptr;
    auto* stop = Stop<GetOnBusNode>("Board", 0, 5, &next, 5, [&](GetOnBusNode* s) {
        s->skip = true;
        s->haveTeacher = true;
        for (auto* placeholder : placeholders) s->teachers.emplace_back(placeholder->GetComponent<DancePeople>());
    });
    for (auto* placeholder : placeholders) EXPECT_FALSE(placeholder->ActiveSelf()) << "placeholders hidden";
    ASSERT_EQ(stop->getInList.size(), 7u);
    for (size_t i = 0; i < stop->getInList.size(); ++i) {
        const std::string kind = i < 2 ? "Teacher" : "Student";
        EXPECT_EQ(stop->getInList[i]->name.rfind(kind, 0), 0u) << i << ": " << stop->getInList[i]->name;
    }
    EXPECT_NE(stop->getInList[0]->name, stop->getInList[1]->name) << "two different teachers";
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_LT(engine::Vector3::Distance(stop->getInList[i]->transform->Position(), placeholders[i]->transform->Position()), 1e-4f);
        EXPECT_NEAR(stop->getInList[i]->transform->EulerAngles().y, 300, 1e-2f) << "turned as its placeholder";
    }

    ParkAt(stop);
    const Timeline line = Record(stop, stop->getInList, 9.5);
    ExpectGaps(line.starts, {0, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}, "started walking");
    ASSERT_GE(line.counted.size(), 6u);
    EXPECT_GT(line.fade, line.counted[3] + 1) << "no skip at the fourth";
    ExpectGap(line.fade, line.counted[5], 0, "the skip comes as the sixth is counted aboard");
    ExpectGap(line.starts[6], line.fade, 0, "and the seventh starts at once");
}

TEST_F(BusStopTest, GetOffBusNode_SkipComesAtTheFourthAndHurriesTheRestAtAlightingSpeed) {
    ChainProbe* next = nullptr;
    auto* board = Stop<GetOnBusNode>("Board", 0, 6, &next, 6);
    ParkAt(board);
    ASSERT_TRUE(StepUntilTrue([&] { return !board->isActive && counter->sum == 6; }, 30));

    auto* alight = Stop<GetOffBusNode>("Alight", 30, 5, &next, 6, [](GetOffBusNode* s) { s->skip = true; });
    ParkAt(alight);
    ASSERT_EQ(alight->getOutList.size(), 5u);
    const Timeline line = Record(alight, alight->getOutList, 8);
    // The second 2 s after the first, then 1.5 s apart; the fourth count runs the skip, after which
    // the last follows at once and is counted a tenth later.
    ExpectGaps(line.starts, {0, 2.0, 1.5, 1.5, 1.5}, "started walking");
    ExpectGaps(line.counted, {2.0, 1.5, 1.5, 1.5, 0.1}, "counted out");
    ASSERT_EQ(line.counted.size(), 5u);
    ExpectGap(line.fade, line.counted[3], 0, "the fade comes up as the fourth is counted out");
    ExpectGap(line.hurried, line.fade, 0.5, "the walkers hurry half a second into it");
    EXPECT_FLOAT_EQ(line.fastest, 3) << "alighting passengers hurry at 3";
    ExpectGap(line.calmed, line.fade, 1.0, "and slow down a second into it");
}

}  // namespace
