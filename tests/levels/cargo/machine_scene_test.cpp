// The machine test scene worked through its controls: the crane truck's switch unfolds the crane
// (steps, timings, camera and fade), the crane sticks move the spreader within its cord limits and
// limit boxes, the spreader loads a container from one slot and sets it into another, and the
// forklift's lever raises its fork.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/fade_effect.h"
#include "framework/core/time_manager.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "levels/cargo/cargo_box.h"
#include "levels/cargo/container_area.h"
#include "tests/levels/cargo/crane_driver.h"
#include "tests/support/game_data_scene_fixture.h"
#include "vehicles/cameras/smooth_follow.h"
#include "vehicles/machines/crane_control.h"
#include "vehicles/machines/crane_truck_machine_ctrl.h"
#include "vehicles/machines/disc_control.h"
#include "vehicles/machines/forklift_control.h"
#include "vehicles/machines/forklift_machine_ctrl.h"
#include "vehicles/user_vehicles.h"

using engine::GameObject;
using engine::Input;
using engine::Vector3;

// Hears "ContainOK" as the crane mode would.
class ContainOkRecorder : public engine::Behaviour {
    ENGINE_COMPONENT(ContainOkRecorder, engine::Behaviour)
public:
    // A count and not a flag, so that a slot telling its ancestors twice would show.
    int heard = 0;
    void ContainOK() { ++heard; }
};
ENGINE_REGISTER(ContainOkRecorder)
void ContainOkRecorder::Reflect(engine::TypeBuilder<ContainOkRecorder>& t) { t.Method("ContainOK", &ContainOkRecorder::ContainOK); }

namespace {

// Seconds per frame, the same as CraneDriver's own step. Rates are checked against it: 30 degrees
// a second is 0.6 degrees a frame.
constexpr double kStep = 0.02;
// These four names must match those in CraneDriver, since tests hold sticks here that the driver
// also moves.
constexpr const char* kSlew = "CraneHorizontal";
constexpr const char* kBoom = "CraneArmVertical";
constexpr const char* kArm = "CraneStretchVertical";
constexpr const char* kCord = "CraneCordVertical";

// Loads the scene afresh for each test and works it through buttons, axes and keys. Helpers either
// step the scene directly or go through CraneDriver, which steps the same scene.
class MachineSceneTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        // Set before LoadScene, because the slots take their mode when the scene starts them.
        Main::Sington()->SetNowMode(6);  // the construction-crane mode, where slots empty again
        LoadScene("MachineTest");
        // A second for the scene to start and settle before its parts are looked up.
        Run(1.0);
        truck = GameObject::Find("CraneTruck")->GetComponent<CraneTruckMachineCtrl>();
        crane = truck->craneControl.Get();
        disc = crane->disc.Get();
        // The driver keeps no clock of its own; it advances the scene through this fixture's Step,
        // so both share one time.
        driver = std::make_unique<CraneDriver>(crane, [this](int frames) { Step(frames, kStep); });
    }
    void TearDown() override {
        // Overrides live in Input and not in the scene, so one left behind would move the next
        // test's machines. "Horizontal" is not in this list; the forklift test clears it itself.
        for (const char* axis : {kSlew, kBoom, kArm, kCord, "ForkLiftLiftMoveVertical", "Vertical"}) Input::ClearAxisOverride(axis);
        GameDataSceneFixture::TearDown();
    }
    void Run(double seconds) { StepSeconds(seconds, kStep); }
    void Hold(const char* axis, float value) { Input::SetAxisOverride(axis, value); }
    // Invokes the click handlers directly, with no pointer involved.
    void PressCraneSwitch() { truck->ui->changeControlbutton->button->onClick.Invoke(); }
    // Presses the switch and waits through the unfold, the fade and the camera move.
    void Unfold() {
        PressCraneSwitch();
        // The whole sequence takes a little over 3 s (see the first test), so 4 s leaves some
        // spare. A failed ASSERT in this helper returns from the helper only, not from the calling
        // test.
        Run(4.0);
        ASSERT_TRUE(truck->canRun);
        ASSERT_TRUE(crane->inOpenState);
    }
    Vector3 Turret() const { return driver->Turret(); }
    bool AimOver(Vector3 target, double maxSeconds = 20) { return driver->AimOver(target, maxSeconds); }
    template <typename Done>
    bool LowerUntil(Done done, double maxSeconds = 12) {
        return driver->LowerUntil(done, maxSeconds);
    }

    // Plain pointers into the loaded scene, looked up in SetUp; the scene owns the objects.
    CraneTruckMachineCtrl* truck = nullptr;
    CraneControl* crane = nullptr;
    DiscControl* disc = nullptr;
    std::unique_ptr<CraneDriver> driver;
};

// Checks the unfold at 0.4, 1.0, 2.4 and 3.1 s after the press, then folds again. Two flags are
// easily confused: canRun is true during crane work, CanControl() while the truck may drive.
TEST_F(MachineSceneTest, Unfold_RunsItsStepsThenFadesToTheSpreaderViewAndIgnoresPressesMeanwhile) {
    ASSERT_NE(truck->ui, nullptr);
    EXPECT_TRUE(truck->CanControl());
    engine::Transform* structure = crane->craneRootItem.Get();
    // Remembered before the press, since unfolding detaches the structure and folding must bring
    // it back to this same parent.
    engine::Transform* onTruck = structure->Parent();
    auto* follow = engine::FindObjectOfType<SmoothFollow>();

    PressCraneSwitch();
    EXPECT_FALSE(truck->canChange);
    EXPECT_FALSE(truck->CanControl()) << "the truck stops for the crane";
    EXPECT_EQ(structure->Parent(), nullptr) << "the structure leaves the truck";
    EXPECT_TRUE(structure->gameObject->CompareTag("craneRootItem"));
    // The body exists only while the crane stands on its own; all its axes are frozen so that the
    // structure cannot fall or be pushed. Folding removes it again.
    auto* frozen = structure->gameObject->GetComponent<engine::Rigidbody>();
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(frozen->Constraints(), engine::RigidbodyConstraints::FreezeAll);

    // The two adjacent literals join into a single object name.
    JointItems::JointItem* outrigger = GameObject::Find("Outrigger" "L")->GetComponent<JointItems::JointItem>();
    Run(0.4);
    EXPECT_GT(outrigger->GetPercentValue(), 30) << "the outriggers go first";
    EXPECT_LT(outrigger->GetPercentValue(), 70);
    EXPECT_EQ(crane->hander->GetCurrentValue(), 0) << "the boom waits for them";
    PressCraneSwitch();  // a press during the unfold changes nothing
    Run(0.6);
    // One second after the press. The boom starts when the outriggers finish at about 0.8 s, so it
    // has risen for 0.2 s: 0.2 * 50 = 10 degrees.
    EXPECT_NEAR(crane->hander->GetCurrentValue(), 0.2 * 50, 2.5) << "then the boom rises at 50 degrees a second";
    Run(1.4);
    EXPECT_NEAR(crane->hander->GetPercentValue(), 55, 0.01);
    EXPECT_TRUE(crane->inOpenState) << "the sequence ended with the cord step";
    EXPECT_NEAR(crane->discCrodItem->GetPercentValue(), 15, 0.02);
    // The crane itself is ready at 2.4 s, but crane work is not yet allowed: the fade and the
    // camera change still have to run.
    EXPECT_FALSE(truck->canRun);
    EXPECT_NE(FadeEffect::single, nullptr) << "the screen fades";

    Run(0.7);
    EXPECT_TRUE(truck->canRun);
    EXPECT_TRUE(truck->canChange);
    EXPECT_EQ(follow->nowFollowData.name, CraneTruckMachineCtrl::kSpreaderPreset);
    // The camera now follows the spreader; after the fold it must be back on the truck.
    EXPECT_EQ(follow->target.Get(), disc->transform);
    EXPECT_TRUE(truck->ui->craneControlRoot->ActiveSelf());
    EXPECT_FALSE(truck->ui->runControlRoot->ActiveSelf());

    // Back to driving: the crane folds onto the truck at its first pose.
    PressCraneSwitch();
    // Folding is given far longer than unfolding; by then the structure must have been put back
    // and its body removed.
    Run(12);
    EXPECT_FALSE(truck->canRun);
    EXPECT_EQ(structure->Parent(), onTruck);
    EXPECT_EQ(structure->gameObject->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(truck->CanControl());
    EXPECT_EQ(follow->target.Get(), truck->transform);
}

TEST_F(MachineSceneTest, Cord_StaysWithinItsLimitsAndTheDownSlabStopsOnlyLowering) {
    Unfold();
    // Called directly so that the limits belong to the present pose before they are compared.
    crane->CaculateCordLengthLimit();
    // y is the longest cord: the arm tip's height less the ground offset, so the spreader stops
    // short of the ground. x is the shortest, 1 with nothing loaded.
    EXPECT_NEAR(crane->discCrodLimit.y, crane->discArmConnectTarget->Position().y - crane->discMinGroudOffset, 1e-4);
    EXPECT_FLOAT_EQ(crane->discCrodLimit.x, 1);

    // Over open ground, paying out stops when the spreader's down slab meets the yard.
    ASSERT_TRUE(AimOver(Turret() + Vector3{-4.5f, 0, -1.0f}));
    // The slab counts what it touches; any count above 0 blocks lowering.
    CraneLimitTrigger* down = disc->triggerCombos[0]->down.Get();
    ASSERT_TRUE(LowerUntil([&] { return down->hitCount() > 0; }));
    // LowerUntil let go of the stick on returning, so it is pushed down again to show that the
    // block, and not an idle stick, holds the cord.
    Hold(kCord, -1);
    Run(0.2);
    EXPECT_EQ(crane->handerStretchInput.y, 0) << "lowering is zeroed";
    float cord = crane->discCrodItem->GetCurrentValue();
    Run(0.5);
    // A longer cord is a lower spreader, so the length may shrink but must not grow.
    EXPECT_LE(crane->discCrodItem->GetCurrentValue(), cord + 1e-4f);
    EXPECT_LE(crane->discCrodItem->GetCurrentValue(), crane->discCrodLimit.y + 0.05f);

    float yaw = crane->body->GetCurrentValue();
    Hold(kCord, 0);
    Hold(kSlew, 1);
    Run(0.5);
    // DeltaAngle measures the turn across the 0/360 seam; a plain difference would misjudge a slew
    // that passes it.
    EXPECT_GT(std::fabs(engine::Mathf::DeltaAngle(yaw, crane->body->GetCurrentValue())), 5) << "slewing still moves";
    Hold(kSlew, 0);
    Hold(kCord, 1);
    Run(0.5);
    // Half a second of hauling in must shorten the cord by more than 0.3, with the slab having
    // been in contact a moment before.
    EXPECT_LT(crane->discCrodItem->GetCurrentValue(), cord - 0.3f) << "hauling in still moves";
}

TEST_F(MachineSceneTest, Spreader_LoadsFromOneSlotTurnsToTheOtherAndSetsTheContainerThere) {
    auto* slotA = GameObject::Find("SlotA")->GetComponent<ContainerArea>();
    auto* slotB = GameObject::Find("SlotB")->GetComponent<ContainerArea>();
    // Put on the slot's parent, since the slot tells its ancestors and not itself.
    slotB->transform->Parent()->gameObject->AddComponent<ContainOkRecorder>();
    ASSERT_FALSE(slotA->isEmpty);
    CargoBox* cargo = slotA->container->GetComponentInChildren<CargoBox>();
    ASSERT_NE(cargo, nullptr);
    Unfold();

    ASSERT_TRUE(AimOver(cargo->transform->Position()));
    // No button is pressed to load: lowering the spreader onto the container is enough for it to
    // connect.
    ASSERT_TRUE(LowerUntil([&] { return disc->CurrentCargo() != nullptr; }));
    EXPECT_FALSE(engine::AudioManager::PlayingSourcesOf("BodyConnect").empty()) << "the clunk";
    EXPECT_TRUE(slotA->isEmpty);
    EXPECT_TRUE(slotA->view->ActiveSelf()) << "the slot's marker shows again";
    EXPECT_EQ(cargo->transform->Parent(), disc->cargoConnectRoot.Get());
    EXPECT_NEAR((cargo->transform->LocalPosition() - cargo->positionOffset).Magnitude(), 0, 1e-4);
    EXPECT_FALSE(cargo->isAlone);
    // The spreader's two areas take turns: the load area is on while it is empty, the unload area
    // while it carries. Line them up with CurrentCargo when changing either.
    EXPECT_TRUE(disc->parkArea_UnLoad->Enabled());
    EXPECT_FALSE(disc->parkArea_Load->Enabled());

    // With a container the cord limits follow its height and length.
    crane->CaculateCordLengthLimit();
    // Degrees to radians for std::tan.
    float boom = crane->hander->GetCurrentValue() * 0.017453292f;
    EXPECT_NEAR(crane->discCrodLimit.y, crane->discArmConnectTarget->Position().y - crane->discMinGroudOffset - 2.6f, 1e-4);
    // The shortest cord grows with the boom's angle and the container's 3.0 length: at 45 degrees
    // it would be 1 + 0.5 * 1 * 3 = 2.5, against 1 for the empty spreader. The longest, above,
    // loses the container's height of 2.6.
    EXPECT_NEAR(crane->discCrodLimit.x, 1 + 0.5f * std::tan(boom) * 3.0f, 1e-4);

    Hold(kCord, 1);
    // Lifts the container clear of its slot before the crane turns.
    Run(1.5);
    Hold(kCord, 0);
    ASSERT_NE(disc->CurrentCargo(), nullptr) << "lifted out, the container still hangs";
    ASSERT_TRUE(AimOver(slotB->transform->Position()));
    ASSERT_NE(disc->CurrentCargo(), nullptr) << "carried over, the container still hangs";
    // Over the slot the spreader turns the container to the slot's heading, at most 30 degrees a second.
    float turned = disc->cargoRotationAdjustRoot->EulerAngles().y;
    // The largest turn seen in one frame. At 0.02 s a frame the cap is 0.6 degrees, so the result
    // must lie between 0.54 and about 0.6.
    float largest = 0;
    // 400 frames are 8 s. Even half a turn needs only 180 / 30 = 6 s, so the heading has been
    // reached by the end.
    for (int frame = 0; frame < 400; ++frame) {
        Step(1, kStep);
        float now = disc->cargoRotationAdjustRoot->EulerAngles().y;
        largest = std::max(largest, std::fabs(engine::Mathf::DeltaAngle(turned, now)));
        turned = now;
    }
    EXPECT_LE(largest, 30 * kStep + 1e-3);
    EXPECT_GT(largest, 30 * kStep * 0.9) << "a long turn runs at the top rate";
    EXPECT_NEAR(engine::Mathf::DeltaAngle(turned, slotB->transform->EulerAngles().y), 0, 2);

    // Setting down mirrors loading: the slot takes the container when it is low enough, and the
    // spreader's cargo becomes null.
    ASSERT_TRUE(LowerUntil([&] { return disc->CurrentCargo() == nullptr; }));
    EXPECT_FALSE(slotB->isEmpty);
    EXPECT_EQ(slotB->currentCargoBox.Get(), cargo);
    EXPECT_EQ(slotB->transform->Parent()->gameObject->GetComponent<ContainOkRecorder>()->heard, 1) << "\"ContainOK\" goes upward";
    EXPECT_EQ(cargo->transform->Parent(), slotB->container->transform);
    EXPECT_NEAR(cargo->transform->LocalPosition().Magnitude(), 0, 1e-4);
    // Hanging, the container had to match the slot's heading only within 2 degrees; placed, it is
    // squared to the slot within 0.01.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(cargo->transform->EulerAngles().y, slotB->transform->EulerAngles().y), 0, 0.01);
    EXPECT_TRUE(cargo->isAlone);
    EXPECT_TRUE(disc->parkArea_Load->Enabled());
}

TEST_F(MachineSceneTest, Switch_WithAContainerDropsItAndAHandOverDuringCraneWorkKeepsTheTruckParked) {
    auto* slotA = GameObject::Find("SlotA")->GetComponent<ContainerArea>();
    CargoBox* cargo = slotA->container->GetComponentInChildren<CargoBox>();
    Unfold();
    ASSERT_TRUE(AimOver(cargo->transform->Position()));
    ASSERT_TRUE(LowerUntil([&] { return disc->CurrentCargo() != nullptr; }));

    UserVehicles::GetSington()->ChangeVehicleByName("Forklift");
    // Control goes away and comes back while the crane stands unfolded; regaining control alone
    // must not free the truck to drive.
    UserVehicles::GetSington()->ChangeVehicleByName("CraneTruck");
    EXPECT_FALSE(truck->CanControl()) << "the truck may not drive away from its standing crane";

    PressCraneSwitch();
    EXPECT_EQ(disc->CurrentCargo(), nullptr) << "the container is dropped before the fold";
    // A dropped container gets a body of its own so that it can fall.
    EXPECT_NE(cargo->GetComponent<engine::Rigidbody>(), nullptr);
    Run(2.5);
    EXPECT_EQ(cargo->GetComponent<engine::Rigidbody>(), nullptr) << "its body goes 2 s later";
}

TEST_F(MachineSceneTest, HandOver_ALeftTruckStaysParkedWhenItsFoldOrUnfoldEndsAndTakesNoCamera) {
    // V hands control to the next vehicle, as the scene's test drive does.
    auto pressV = [this] {
        // Down for one frame and up for one, so each call is a single press and a second call is
        // seen as a new one.
        Input::PressKey("V", true);
        Step(1, kStep);
        Input::PressKey("V", false);
        Step(1, kStep);
    };
    auto* follow = engine::FindObjectOfType<SmoothFollow>();
    GameObject* forklift = GameObject::Find("Forklift");
    // Holds the throttle for 3 s, lets things roll out for 1 s and returns how far the given
    // vehicle moved. The throttle reaches whichever vehicle listens, so measuring a parked one
    // shows whether it wrongly responds.
    auto drive = [this](GameObject* vehicle) {
        Vector3 start = vehicle->transform->Position();
        Hold("Vertical", 1);
        Run(3.0);
        Hold("Vertical", 0);
        Run(1.0);
        return Vector3::Distance(start, vehicle->transform->Position());
    };

    // The fold ends after the player took the forklift: the truck keeps neither driving
    // controls nor the camera, and the forklift drives alone.
    Unfold();
    // The hand-over falls 0.2 s into the fold, so the fold has to finish with the forklift already
    // in charge.
    PressCraneSwitch();
    Run(0.2);
    pressV();
    ASSERT_EQ(UserVehicles::Existing()->nowUserCar.Get(), forklift);
    Run(6.0);
    ASSERT_FALSE(crane->IsCraneInProsess());
    // canRun false means the truck did leave crane work; CanControl() false below means that this
    // did not give it the driving controls.
    EXPECT_FALSE(truck->canRun) << "the switch back to driving finished";
    EXPECT_FALSE(truck->CanControl());
    EXPECT_EQ(follow->target.Get(), forklift->transform);
    EXPECT_FALSE(truck->ui->gameObject->ActiveSelf()) << "the forklift's dashboard alone";
    EXPECT_LT(drive(truck->gameObject), 0.3f) << "the truck drove on the forklift's throttle";
    // Handed back, the folded truck drives.
    pressV();
    // Now folded and in charge, the truck has both conditions for driving.
    EXPECT_TRUE(truck->CanControl());
    EXPECT_EQ(follow->target.Get(), truck->transform);
    EXPECT_GT(drive(truck->gameObject), 2.0f);

    // A hand-over away and back during the unfold keeps the truck by its crane.
    PressCraneSwitch();
    Run(0.2);
    // Two presses lead to the forklift and back, while the unfold is still running.
    pressV();
    pressV();
    ASSERT_EQ(UserVehicles::Existing()->nowUserCar.Get(), truck->gameObject);
    EXPECT_FALSE(truck->CanControl());
    // Driving takes 4 s of scene time, so the unfold also ends during this check and the truck
    // must stay put before and after that.
    EXPECT_LT(drive(truck->gameObject), 0.3f) << "the truck drove away from its crane";
    Run(2.0);
    EXPECT_TRUE(truck->canRun) << "the unfold went on to crane work";
    EXPECT_FALSE(truck->CanControl());
    EXPECT_EQ(follow->target.Get(), disc->transform);
}

TEST_F(MachineSceneTest, Sticks_DeadZoneAndOneDominantAxisPerStickAndTheLeversShowThem) {
    Unfold();
    struct Case {
        float slewing, boom;
        engine::Vector2 expected;
    };
    // 0.005 lies in the dead zone and reads as 0. At 0.6 and 0.5 the axes are close enough for
    // both to pass; at 0.9 and 0.5 the larger one silences the other.
    const Case kCases[] = {{0.005f, 0.8f, {0, 0.8f}}, {0.6f, 0.5f, {0.6f, 0.5f}}, {0.9f, 0.5f, {0.9f, 0}}};
    auto* lever = GameObject::Find("LeverSlew");
    for (const Case& c : kCases) {
        Hold(kSlew, c.slewing);
        Hold(kBoom, c.boom);
        Step(1, kStep);
        EXPECT_NEAR(crane->craneRotationInput.x, c.expected.x, 1e-5) << c.slewing << ", " << c.boom;
        EXPECT_NEAR(crane->craneRotationInput.y, c.expected.y, 1e-5) << c.slewing << ", " << c.boom;
        // The lever tilts 25 degrees at full input, so 0.6 gives 15 and 0.9 gives 22.5. DeltaAngle
        // also accepts a tilt reported just below 360.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(0, lever->transform->LocalEulerAngles().x), 25 * c.expected.x, 0.05);
    }
    Hold(kSlew, 0);
    Hold(kBoom, 0);
    Hold(kCord, 1);
    Step(1, kStep);
    // The sign turns over between stick and cord: +1 on the axis becomes -1, because hauling in
    // shortens the cord.
    EXPECT_FLOAT_EQ(crane->handerStretchInput.y, -1) << "the cord stick up hauls in";
    EXPECT_EQ(crane->discCrodItem->actionDirection, -1);
}

TEST_F(MachineSceneTest, CameraButton_IsInertDuringCraneWorkAndTheDriveViewComesBack) {
    auto* follow = engine::FindObjectOfType<SmoothFollow>();
    truck->ui->cameraButton->onClick.Invoke();
    truck->ui->cameraButton->onClick.Invoke();  // the side view
    // Index 2 is the "Side" preset that must return after the crane work.
    ASSERT_EQ(truck->nowCameraIndex, 2);
    Unfold();
    truck->ui->cameraButton->onClick.Invoke();
    // A press during crane work must not even advance the index unseen, or the truck would come
    // back to another view.
    EXPECT_EQ(truck->nowCameraIndex, 2);
    EXPECT_EQ(follow->nowFollowData.name, CraneTruckMachineCtrl::kSpreaderPreset);
    PressCraneSwitch();
    Run(12);
    EXPECT_EQ(follow->nowFollowData.name, "Side") << "the preset chosen before, not the first";
}

TEST_F(MachineSceneTest, Paused_TheIndicatorIsSilentAndTheSwitchCannotBePressed) {
    truck->ui->leftFlashButton->button->onClick.Invoke();
    Step(2, kStep);
    EXPECT_FLOAT_EQ(truck->flashAudio->volume, 1);
    EXPECT_TRUE(truck->ui->changeControlbutton->button->Enabled());
    // Frames still run at scale 0, so the truck can mute its indicator and disable the switch
    // while scene time stands still.
    TimeManager::SetScale(0);
    Step(2, kStep);
    EXPECT_FLOAT_EQ(truck->flashAudio->volume, 0);
    EXPECT_FALSE(truck->ui->changeControlbutton->button->Enabled());
    TimeManager::SetScale(1);
    Step(2, kStep);
    EXPECT_TRUE(truck->ui->changeControlbutton->button->Enabled());
    // During the unfold the switch is unavailable too; the bus message is ignored as a press.
    PressCraneSwitch();
    // Two frames into the unfold, well before it can have finished.
    Step(2, kStep);
    EXPECT_FALSE(truck->ui->changeControlbutton->button->Enabled());
    // The bus is a second way to the same switch. Had this message been taken, the crane would be
    // on its way back and canRun would not be true after 4 s.
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OnChangeControl");
    Run(4);
    EXPECT_TRUE(truck->canRun) << "one switch only";
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OnChangeControl");
    EXPECT_FALSE(truck->canChange) << "the bus message starts the switch back";
}

TEST_F(MachineSceneTest, Shadows_HiddenFoldedAndTheEmptySpreadersOnceUnfolded) {
    // With the root hidden, every shadow below it is hidden too, whatever its own flag says.
    EXPECT_FALSE(disc->discShadowRoot->gameObject->ActiveSelf());
    Unfold();
    EXPECT_TRUE(disc->discShadowRoot->gameObject->ActiveSelf());
    EXPECT_TRUE(disc->discShadow->gameObject->ActiveSelf());
    // Nothing hangs from the spreader, so only its own shadow shows and the two others stay off.
    EXPECT_FALSE(disc->discShadowCargo->gameObject->ActiveSelf());
    EXPECT_FALSE(disc->BoxShadow->gameObject->ActiveSelf());
}

TEST_F(MachineSceneTest, Forklift_LeverRaisesTheForkAtItsSpeedAndStopsAtTheTop) {
    // The forklift has to be the current vehicle, as its dashboard shows only then.
    UserVehicles::GetSington()->ChangeVehicleByName("Forklift");
    auto* forklift = GameObject::Find("Forklift")->GetComponent<ForkliftControl>();
    ASSERT_NE(forklift, nullptr);
    MoveLocalItem* lift = forklift->liftMoveItem.Get();
    EXPECT_TRUE(forklift->forkliftMachineCtrl->ui->gameObject->ActiveSelf());

    Input::SetAxisOverride("ForkLiftLiftMoveVertical", 0.005f);
    Run(1);
    EXPECT_EQ(lift->GetPercentValue(), 0) << "a touch inside the dead zone leaves the fork";

    // 1.1 m/s over its 2.2 m: half way in one second at full lever, a quarter at half lever.
    Input::SetAxisOverride("ForkLiftLiftMoveVertical", 0.5f);
    // Half lever for 1 s lifts 0.5 * 1.1 = 0.55 m, a quarter of 2.2 m.
    Run(1);
    EXPECT_NEAR(lift->GetPercentValue(), 25, 1.5);
    Input::SetAxisOverride("ForkLiftLiftMoveVertical", 1);
    // Full lever for 0.5 s adds another 0.55 m, which brings the fork to 50 percent.
    Run(0.5);
    EXPECT_NEAR(lift->GetPercentValue(), 50, 1.5);
    EXPECT_TRUE(forklift->IsForkliftMoveing());
    EXPECT_TRUE(forklift->moveSound->IsPlaying());
    // The knob's track is centred on local y = 0, so half way up reads as about 0.
    EXPECT_NEAR(forklift->forkliftMachineCtrl->ui->uIContrMover->moverImage->transform->LocalPosition().y, 0, 5)
        << "the knob stands half way up its track";
    // The remaining 1.1 m takes 1 s; the extra half second holds the lever against the stop.
    Run(1.5);
    EXPECT_EQ(lift->GetPercentValue(), 100);
    // The lever is still fully up: moving means that the fork travels, not that the lever is held.
    EXPECT_FALSE(forklift->IsForkliftMoveing());
    EXPECT_FALSE(forklift->moveSound->IsPlaying()) << "the motor stops at the top";
    Input::SetAxisOverride("ForkLiftLiftMoveVertical", -1);
    // Half a second down takes off 25 percent, to about 75.
    Run(0.5);
    EXPECT_LT(lift->GetPercentValue(), 80);

    // Steering fully right turns the cab's wheel to 50 degrees in a third of a second.
    Input::SetAxisOverride("Horizontal", 1);
    // 50 degrees in a third of a second is 150 a second: about 30 after 0.2 s, while 0.34 s would
    // give 51 and is held at 50.
    Run(0.2);
    EXPECT_LT(forklift->forkliftMachineCtrl->nowWheelAngle, 50);
    Run(0.14);
    EXPECT_FLOAT_EQ(forklift->forkliftMachineCtrl->nowWheelAngle, 50);
    Input::ClearAxisOverride("Horizontal");
}

}  // namespace
