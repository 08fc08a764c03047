// The parking bay: counting volumes, the hold time with its heading, speed and side rules, the
// progress bar, the success message and the re-arm.
#include "levels/park/park_area.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/render/renderer.h"
#include "levels/park/park_area_center_trigger.h"
#include "levels/park/park_textrues.h"
#include "tests/levels/park/test_bay.h"
#include "tests/support/scene_fixture.h"

using park_test::MakeBay;
using park_test::MakeMarker;
using park_test::ParkOkProbe;

namespace {

// At 0.02 seconds a frame, 50 frames make one simulated second.
constexpr double kFrame = 0.02;

// Each test starts with a bay 3 wide and 5 long at the origin, with all four sides and a probe
// that counts its success messages. Tests that need another shape destroy this bay and build their
// own.
class ParkBayTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        area = MakeBay("Bay", {0, 0, 0});
        // MakeBay sets no bar template, so it is assigned here. A bay built later inside a test
        // has none and parks without a bar.
        area->parkinfo = engine::Resources::Load<engine::GameObject>("LoadBar/ParkInfo");
        probe = area->gameObject->AddComponent<ParkOkProbe>();
    }
    // A missing bar reads as -1, so it cannot be mistaken for an empty bar, which reads 0.
    float Fill() const { return area->bar ? area->bar->bar->FillAmount() : -1; }

    ParkArea* area = nullptr;
    ParkOkProbe* probe = nullptr;
};

// The hold time is two seconds here: progress is 0.5 after 1.0 s, success is still absent at 1.9 s
// and present at 2.1 s.
TEST_F(ParkBayTest, ParkArea_StillMarkerSucceedsAfterCompleteTimeAndSendsItsMarker) {
    auto car = MakeMarker("Car", {0, 0, 0});
    StepSeconds(1.0, kFrame);
    EXPECT_EQ(area->center->hitCount, 1);
    EXPECT_NEAR(area->progress, 0.5f, 0.02f);
    ASSERT_NE(area->bar, nullptr);
    // The bar shows the progress of the frame before.
    EXPECT_NEAR(Fill(), area->progress - kFrame / area->completeTime, 1e-4);
    EXPECT_FALSE(area->succeed);

    StepSeconds(0.9, kFrame);
    EXPECT_FALSE(area->succeed);
    StepSeconds(0.2, kFrame);
    EXPECT_TRUE(area->succeed);
    EXPECT_FLOAT_EQ(area->progress, 1);
    EXPECT_EQ(area->bar, nullptr);
    EXPECT_EQ(probe->calls, 1);
    // The message carries the marker cube, not the root of the vehicle.
    EXPECT_EQ(probe->last.Get(), car.cube);

    // A succeeded bay stays succeeded and quiet.
    StepSeconds(1.0, kFrame);
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(ParkBayTest, ParkArea_SideContactEmptiesTheBarAndLeavingDoesNotRestoreIt) {
    auto car = MakeMarker("Car", {0, 0, 0});
    StepSeconds(1.0, kFrame);
    ASSERT_GT(area->time, 0.9f);
    // At x 1.4 the marker spans 0.9 to 1.9. The centre ends at 1.5, where the side begins, so the
    // marker touches both: the bar stays but is emptied.
    car.Place({1.4f, 0, 0});  // the marker's half width reaches into the right side
    StepSeconds(0.1, kFrame);
    EXPECT_EQ(area->time, 0);
    EXPECT_EQ(area->progress, 0);
    EXPECT_FLOAT_EQ(Fill(), 0);
    car.Place({0, 0, 0});
    StepSeconds(0.2, kFrame);
    // Only the 0.2 s since the return may count. Had the earlier second been restored, the time
    // would be about 1.2.
    EXPECT_LT(area->time, 0.25f);
    StepSeconds(2.0, kFrame);
    EXPECT_TRUE(area->succeed);
}

TEST_F(ParkBayTest, ParkArea_HeadingWithin45DegreesCountsBeyondItHolds) {
    // The heading is checked only when this is set; the other tests leave it alone.
    area->needDir = true;
    struct Case {
        float heading;
        bool fills;
    };
    const Case cases[] = {{0, true}, {30, true}, {-44, true}, {46, false}, {180, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        area->ResetState();
        // Starting from 0.5 tells holding apart from emptying: a refused heading must leave
        // exactly 0.5, while an accepted one adds half a second and reaches about 1.
        area->time = 0.5f;
        auto car = MakeMarker("Car", {0, 0, 0}, c.heading);
        StepSeconds(0.5, kFrame);
        // The angle has no sign, so -44 is measured as 44 and passes like a turn to the other
        // side.
        EXPECT_NEAR(area->angle, std::abs(c.heading), 0.1f);
        if (c.fills) {
            EXPECT_GT(area->time, 0.9f);
        } else {
            EXPECT_FLOAT_EQ(area->time, 0.5f);
        }
        // The marker goes before the next case places its own, so that two never stand in the
        // centre together.
        engine::DestroyImmediate(car.root);
        Step(1, kFrame);
    }

    // Turned away the bar stops where it was and resumes once the heading is back.
    auto car = MakeMarker("Car", {0, 0, 0}, 20);
    StepSeconds(1.0, kFrame);
    float held = area->time;
    car.Place({0, 0, 0}, 60);
    StepSeconds(0.5, kFrame);
    EXPECT_FLOAT_EQ(area->time, held);
    car.Place({0, 0, 0}, 10);
    // These 1.2 s are shorter than the two-second hold, so success proves that the held time was
    // carried over.
    StepSeconds(1.2, kFrame);
    EXPECT_TRUE(area->succeed);
}

TEST_F(ParkBayTest, ParkArea_CreepingFasterThanOneFillsHalfThenFillsWhenStopped) {
    // The first bay must go at once, because the new one takes the same place.
    engine::DestroyImmediate(area->gameObject);
    // The centre reaches from z -30 to 30. In three seconds at 1.5 the marker moves from -20 to
    // -15.5, so it touches neither end while it creeps.
    area = MakeBay("LongBay", {0, 0, 0}, {3, 60, true});
    probe = area->gameObject->AddComponent<ParkOkProbe>();
    auto car = MakeMarker("Car", {0, 0, -20});
    car.body->SetVelocity({0, 0, 1.5f});
    StepSeconds(3.0, kFrame);
    EXPECT_NEAR(area->targetSpeed, 1.5f, 0.01f);
    // Three seconds would be enough for a marker at rest. Above a speed of one the time stops at
    // half of the two seconds.
    EXPECT_FLOAT_EQ(area->time, 1.0f);
    EXPECT_FALSE(area->succeed);
    car.body->SetVelocity({});
    // Filling goes on from the half: 1.0 + 0.9 is still short of two seconds, and 0.2 more passes
    // it.
    StepSeconds(0.9, kFrame);
    EXPECT_FALSE(area->succeed);
    StepSeconds(0.2, kFrame);
    EXPECT_TRUE(area->succeed);

    // Without the speed check the speed is neither measured nor limiting.
    area->ResetState();
    area->needSpeedZero = false;
    // After ResetState a marker that is still inside is ignored, so it is taken out past the back
    // side and put in again.
    car.Place({0, 0, -40});
    Step(2, kFrame);
    car.Place({0, 0, -25});
    car.body->SetVelocity({0, 0, 1.5f});
    // The marker travels 3.3 units, from -25 to -21.7, and stays clear of the back side the whole
    // time.
    StepSeconds(2.2, kFrame);
    EXPECT_EQ(area->targetSpeed, 0);
    EXPECT_TRUE(area->succeed);
}

TEST_F(ParkBayTest, ParkArea_ForcedSuccessComesOnTheFirstGoodFrameWithoutABar) {
    area->forceParkOK = true;
    auto car = MakeMarker("Car", {0, 0, 0});
    // A speed of 0.5 is below the limit of one, so the slow movement does not hold back the
    // success.
    car.body->SetVelocity({0, 0, 0.5f});
    Step(1, kFrame);
    EXPECT_TRUE(area->succeed);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(area->bar, nullptr);
}

TEST_F(ParkBayTest, ParkArea_LeavingTheCentreDropsTheBarButKeepsTheTime) {
    auto car = MakeMarker("Car", {0, 0, 0});
    StepSeconds(1.0, kFrame);
    ASSERT_NE(area->bar, nullptr);
    // Kept only to print the address if the lookup below fails. The object may be destroyed by
    // then, so it must not be dereferenced.
    engine::GameObject* firstBar = area->bar->gameObject;
    float kept = area->time;
    car.Place({0, 0, 30});
    Step(2, kFrame);
    EXPECT_EQ(area->center->hitCount, 0);
    EXPECT_EQ(area->center->target, nullptr);
    EXPECT_EQ(area->bar, nullptr);
    // The search by name shows that the bar object has left the scene, not just that the bay
    // dropped its reference.
    EXPECT_EQ(engine::GameObject::Find("ParkInfo"), nullptr) << firstBar;
    EXPECT_FLOAT_EQ(area->time, kept);
    car.Place({0, 0, 0});
    Step(2, kFrame);
    EXPECT_NE(area->bar, nullptr);
    // Filling continues from the kept time; leaving through the centre does not empty it as a side
    // contact does.
    EXPECT_GT(area->time, kept);
}

TEST_F(ParkBayTest, ParkArea_ReArmsOnceTheCentreHasBeenEmptyForItsCountdown) {
    area->haveReset = true;
    // Half a second of hold time lets the 0.6 s steps in this test complete a parking.
    area->completeTime = 0.5f;
    area->waitTime = 2;
    auto car = MakeMarker("Car", {0, 0, 0});
    StepSeconds(0.6, kFrame);
    ASSERT_TRUE(area->succeed);
    area->doReset = true;
    StepSeconds(1.5, kFrame);  // the countdown waits while the marker stands in the centre
    EXPECT_TRUE(area->succeed);
    car.Place({0, 0, 30});
    // The re-arm falls between 0.9 and 1.1 s after the marker leaves. The 1.5 s it spent inside do
    // not count towards it.
    StepSeconds(0.9, kFrame);
    EXPECT_TRUE(area->succeed);
    StepSeconds(0.2, kFrame);
    EXPECT_FALSE(area->succeed);
    EXPECT_FALSE(area->doReset);
    // After the re-arm the countdown value stands at waitTime again.
    EXPECT_FLOAT_EQ(area->times, 2);

    car.Place({0, 0, 0});
    StepSeconds(0.6, kFrame);
    EXPECT_TRUE(area->succeed);
    EXPECT_EQ(probe->calls, 2);
}

TEST_F(ParkBayTest, ParkArea_ResetStateIgnoresTheMarkerStillInsideUntilItReenters) {
    auto car = MakeMarker("Car", {0, 0, 0});
    StepSeconds(2.2, kFrame);
    ASSERT_TRUE(area->succeed);
    area->ResetState();
    StepSeconds(1.0, kFrame);
    // The marker has not moved, yet a full second adds nothing: it has to leave and enter anew to
    // be counted.
    EXPECT_EQ(area->time, 0);
    car.Place({0, 0, 30});
    Step(2, kFrame);
    car.Place({0, 0, 0});
    StepSeconds(2.2, kFrame);
    EXPECT_TRUE(area->succeed);
}

TEST_F(ParkBayTest, ParkArea_TwoMarkersFirstToLeaveEmptiesTheCentre) {
    engine::DestroyImmediate(area->gameObject);
    // The centre spans x -4 to 4. The markers cover -2.5 to -1.5 and 1.5 to 2.5, so they touch
    // neither each other nor a side.
    area = MakeBay("WideBay", {0, 0, 0}, {8, 5, true});
    auto first = MakeMarker("First", {-2, 0, 0});
    MakeMarker("Second", {2, 0, 0});
    Step(2, kFrame);
    EXPECT_EQ(area->center->hitCount, 2);
    first.Place({-2, 0, 30});
    StepSeconds(2.5, kFrame);
    // One exit sets the count to 0, not to 1. The second marker still stands inside, but 2.5 s,
    // longer than the hold time, bring no success.
    EXPECT_EQ(area->center->hitCount, 0);
    EXPECT_FALSE(area->succeed);
}

TEST_F(ParkBayTest, ParkArea_MessageUpwardsAndOtherNamesReachTheParents) {
    auto* holder = Create("Carrier");
    auto* carrierProbe = holder->AddComponent<ParkOkProbe>();
    area->transform->SetParent(holder->transform);
    // With this set the message climbs from the bay through its parents, so the probe on the
    // carrier gets it as well as the bay's own.
    area->useMessageUpwards = true;
    area->forceParkOK = true;
    MakeMarker("Car", {0, 0, 0});
    Step(1, kFrame);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(carrierProbe->calls, 1);

    // Another name reaches only receivers of that name; a missing receiver is no error.
    area->ResetState();
    area->messageName = "ParkOK_Load";
    // Switching the centre off and enabling it again makes the marker, which never left, count as
    // a new entry. After ResetState it would otherwise be ignored.
    area->center->gameObject->SetActive(false);
    area->EnableTrigger();
    Step(2, kFrame);
    EXPECT_TRUE(area->succeed);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(carrierProbe->calls, 1);
}

TEST_F(ParkBayTest, ParkArea_MissingSidesOrBarTemplateAreLoggedOnceAndParkingStillWorks) {
    engine::DestroyImmediate(area->gameObject);
    area = MakeBay("BareBay", {0, 0, 0}, {3, 5, false});
    probe = area->gameObject->AddComponent<ParkOkProbe>();
    // The body sits below the root, so the speed cannot be measured: logged once, read as 0.
    auto* crane = Create("Crane");
    auto car = MakeMarker("Arm", {0, 0, 0});
    car.root->transform->SetParent(crane->transform);
    // About 110 frames are evaluated here, so a count of 1 for each message below shows that it is
    // not repeated every frame.
    StepSeconds(2.2, kFrame);
    EXPECT_TRUE(area->succeed);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(Logged().Count("of its 4 side triggers are set"), 1);
    EXPECT_EQ(Logged().Count("no progress-bar template"), 1);
    EXPECT_EQ(Logged().Count("has no Rigidbody on its root"), 1);

    // Without a centre there is nothing to count: told once.
    auto* blind = Create("BlindBay")->AddComponent<ParkArea>();
    StepSeconds(0.5, kFrame);
    EXPECT_FALSE(blind->succeed);
    EXPECT_EQ(Logged().Count("no centre trigger is set"), 1);
}

TEST_F(ParkBayTest, ParkArea_InactiveBayDoesNotEvaluate) {
    // Switched off mid-parking, the bay takes its bar away and keeps its time.
    auto early = MakeMarker("Early", {0, 0, 0});
    StepSeconds(0.5, kFrame);
    ASSERT_NE(area->bar, nullptr);
    area->gameObject->SetActive(false);
    Step(1, kFrame);
    EXPECT_EQ(area->bar, nullptr);
    EXPECT_GT(area->time, 0.4f);
    EXPECT_EQ(area->center->hitCount, 0);
    engine::DestroyImmediate(early.root);
    // Cleared by hand because the bay kept its time; the second marker then has to earn the full
    // hold time.
    area->time = 0;
    MakeMarker("Car", {0, 0, 0});
    StepSeconds(2.5, kFrame);
    EXPECT_EQ(area->center->hitCount, 0);
    EXPECT_FALSE(area->succeed);
    // The marker is already inside when the bay wakes and is counted without having to re-enter.
    area->gameObject->SetActive(true);
    StepSeconds(2.2, kFrame);
    EXPECT_TRUE(area->succeed);
}

TEST_F(ParkBayTest, ParkAreaCenterTrigger_TracksCentreAndAdjustVolumesOfTriggersOnly) {
    auto* cargo = Create("Cargo");
    cargo->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    cargo->AddComponent<engine::BoxCollider>();
    auto* tracker = cargo->AddComponent<ParkAreaCenterTrigger>();
    auto* adjust = park_test::Volume("AdjustArea", nullptr, {10, 0, 0}, {4, 4, 4});
    // It has the same name and size as the volume above but is solid, so only the trigger flag
    // tells the two apart.
    auto* solidAdjust = Create("AdjustArea");
    solidAdjust->transform->SetPosition({20, 0, 0});
    solidAdjust->AddComponent<engine::BoxCollider>()->size = {4, 4, 4};

    cargo->transform->SetPosition({0, 1, 0});
    Step(2, kFrame);
    EXPECT_EQ(tracker->centerTrigger.Get(), area->center.Get());
    cargo->transform->SetPosition({10, 0, 0});
    Step(2, kFrame);
    // Leaving the bay's centre clears the reference; the tracker does not keep the last one it
    // met.
    EXPECT_EQ(tracker->centerTrigger, nullptr);
    EXPECT_EQ(tracker->target.Get(), adjust->transform);
    cargo->transform->SetPosition({20, 0, 0});
    Step(2, kFrame);
    EXPECT_EQ(tracker->target, nullptr);
}

TEST_F(ParkBayTest, ParkTextrues_TintsOnceAndScrollsItsStripesWrappingAfterOne) {
    auto* prefab = engine::Resources::Load<engine::GameObject>("Level/Parts/ParkArea");
    auto* marking = engine::Instantiate(prefab)->transform->Find("Marking")->gameObject;
    auto* stripes = marking->GetComponent<ParkTextrues>();
    auto* material = marking->GetComponent<engine::Renderer>()->GetMaterial();
    ASSERT_TRUE(stripes && material);
    EXPECT_EQ(material->GetColor("_TintColor"), stripes->color);
    stripes->speed = 1;
    // Starting at zero with speed 1 makes the offset equal to the seconds passed, so 0.5 s give
    // about 0.5.
    stripes->vec = {0, 0};
    StepSeconds(0.5, kFrame);
    EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, 0.5f, 0.03f);
    // The remaining half takes about 25 frames. The cap of 100 ends the loop if the stripes never
    // wrap.
    int frames = 0;
    while (stripes->vec.x > 0 && frames++ < 100) Step(1, kFrame);
    // The offset past one is shown for that frame, then the stripes start over.
    EXPECT_NEAR(frames * kFrame, 0.5, 0.05);
    EXPECT_GT(material->GetTextureOffset("_MainTex").x, 1.0f);
    // The material still shows more than 1 while the stored offset is already 0, so the next frame
    // scrolls on from the start.
    EXPECT_EQ(stripes->vec.x, 0);
}

}  // namespace
