// The truck's cab and dashboard in the test drive scene on the fixed step: indicators with their
// lamps, tell-tales, tick and timings, headlights, wipers, horn, engine button, radio, brake
// squeal, cockpit view, steering wheel, speed texts and speed line; the party-bus record tuning
// and the trailer's first half second; and the small dashboard widgets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/time_manager.h"
#include "framework/data/car_record.h"
#include "framework/data/game_data_access.h"
#include "framework/ui/ui_tween.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/car_inside_radio.h"
#include "vehicles/car_lights_ctrl.h"
#include "vehicles/car_machine_ctrl.h"
#include "vehicles/party_bus.h"
#include "vehicles/trailer.h"
#include "vehicles/two_state_button.h"
#include "vehicles/ui_contr_mover.h"

using engine::GameObject;
using engine::Input;

namespace {

constexpr double kStep = 0.02;
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kClear{1, 1, 1, 0};

// Compares alpha as well, since kWhite and kClear differ in nothing else, and allows a small
// rounding error.
bool SameColor(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f &&
           std::fabs(a.a - b.a) < 1e-4f;
}

// Loads the whole test drive scene for each test and works on the truck found in it, so the tests
// see the shipped set-up and not a truck built by hand.
class CabTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        LoadScene("TestDrive");
        // The scene needs some steps to start its objects; the dashboard checked below must exist
        // by then.
        Run(0.5);
        truck = Truck();
        ASSERT_NE(truck, nullptr);
        ASSERT_NE(truck->ui, nullptr);
    }
    void TearDown() override {
        // A test may pause the game, and an assertion can end it before it resumes, so the scale
        // is restored here in any case.
        TimeManager::SetScale(1);
        SceneFixture::TearDown();
    }
    void Run(double seconds) { StepSeconds(seconds, kStep); }
    // Gives null when the scene has no such object or the object has no controller. SetUp stops
    // the test in that case.
    static CarMachineCtrl* Truck() {
        GameObject* object = GameObject::Find("Truck");
        return object ? object->GetComponent<CarMachineCtrl>() : nullptr;
    }
    // A cab tell-tale or read-out, which the shipped truck's cab leaves out.
    engine::Image* TellTale(const std::string& name) { return Create(name)->AddComponent<engine::Image>(); }
    // Velocity along the truck's own forward axis, so it is negative in reverse and leaves out
    // sideways sliding.
    float ForwardSpeed() const {
        return truck->transform->InverseTransformDirection(truck->rigidBody->Velocity()).z;
    }
    // An unassigned lamp counts as dark, so a check for a lit lamp fails cleanly and does not
    // dereference null.
    bool Lit(const engine::Ref<GameObject>& lamp) const { return lamp && lamp->ActiveSelf(); }

    CarMachineCtrl* truck = nullptr;
};

TEST_F(CabTest, Indicators_BlinkEveryHalfSecondWithTheirTellTaleButtonAndTick) {
    truck->leftFlashUiLight = TellTale("LeftTellTale");
    truck->rightFlashUiLight = TellTale("RightTellTale");
    truck->LeftFlash();
    EXPECT_EQ(truck->backFlashType, 1);
    EXPECT_FALSE(Lit(truck->leftBackLight)) << "the first lit phase comes after 0.01 s";
    // One step of 0.02 s is enough to pass the first delay of 0.01 s. From there the lamps are lit
    // until 0.51 s, dark until 1.01 s and lit again after that.
    Run(kStep);
    EXPECT_TRUE(Lit(truck->leftBackLight));
    EXPECT_FALSE(Lit(truck->rightBackLight));
    EXPECT_TRUE(SameColor(truck->leftFlashUiLight->color, kGreen));
    EXPECT_TRUE(SameColor(truck->rightFlashUiLight->color, kWhite));
    EXPECT_EQ(truck->ui->leftFlashButton->State(), 1);
    EXPECT_FLOAT_EQ(truck->flashAudio->volume, 1);

    Run(0.46);  // 0.48 s in: still the first lit phase
    EXPECT_TRUE(Lit(truck->leftBackLight));
    Run(0.04);  // past 0.51 s: dark
    EXPECT_FALSE(Lit(truck->leftBackLight));
    EXPECT_TRUE(SameColor(truck->leftFlashUiLight->color, kWhite));
    EXPECT_EQ(truck->ui->leftFlashButton->State(), 0);
    // This brings the clock to 0.02 + 0.46 + 0.04 + 0.5 = 1.02 s, just inside the second lit
    // phase.
    Run(0.5);
    EXPECT_TRUE(Lit(truck->leftBackLight));

    // A paused game silences the tick and holds the lamps as they are.
    TimeManager::SetScale(0);
    Run(1.3);
    EXPECT_FLOAT_EQ(truck->flashAudio->volume, 0);
    EXPECT_TRUE(Lit(truck->leftBackLight));
    TimeManager::SetScale(1);
    // A single step after the pause is enough for the tick to be heard again, so the volume is not
    // tied to the next blink.
    Run(kStep);
    EXPECT_FLOAT_EQ(truck->flashAudio->volume, 1);

    // Another indicator switches straight over, from the dark phase.
    truck->RightFlash();
    // No step has run since the switch, so the old side's lamp and button must be put out by the
    // call itself.
    EXPECT_FALSE(Lit(truck->leftBackLight));
    EXPECT_EQ(truck->ui->leftFlashButton->State(), 0);
    Run(kStep);
    EXPECT_TRUE(Lit(truck->rightBackLight));
    EXPECT_FALSE(Lit(truck->leftBackLight));

    // The same button again switches it off for good.
    truck->RightFlash();
    EXPECT_EQ(truck->backFlashType, 0);
    // A blink that had survived would now be 0.02 + 1.2 = 1.22 s old and in its second lit phase,
    // from 1.01 to 1.51 s, so the lamp would show it.
    Run(1.2);
    EXPECT_FALSE(Lit(truck->rightBackLight));
    EXPECT_FLOAT_EQ(truck->flashAudio->volume, 0);

    truck->TwoFlash();
    Run(kStep);
    EXPECT_TRUE(Lit(truck->leftBackLight));
    EXPECT_TRUE(Lit(truck->rightBackLight));
    EXPECT_EQ(truck->ui->twoFlashButton->State(), 1);
}

TEST_F(CabTest, Headlights_StepOffDippedMainBeamWithTheirTellTales) {
    truck->nearUiLight = TellTale("Near");
    truck->farUiLight = TellTale("Far");
    truck->noLightUi = TellTale("NoLight");
    struct Case {
        int state;
        bool dipped, mainBeam;
        engine::Color near, far, none;
    };
    // The rows are successive presses, so their order matters. The truck starts with its lights
    // off, and the last row shows that the cycle begins again after off.
    const Case kCases[] = {{1, true, false, kGreen, kClear, kClear},
                           {2, false, true, kClear, kGreen, kClear},
                           {0, false, false, kClear, kClear, kWhite},
                           {1, true, false, kGreen, kClear, kClear}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.state);
        truck->OnCarLight();
        EXPECT_EQ(truck->carLightState, c.state);
        EXPECT_EQ(truck->ui->carLightButton->State(), c.state);
        EXPECT_EQ(Lit(truck->nearLight), c.dipped);
        EXPECT_EQ(Lit(truck->farLight), c.mainBeam);
        // An unused tell-tale is made transparent by its colour; its object is not switched off.
        EXPECT_TRUE(SameColor(truck->nearUiLight->color, c.near));
        EXPECT_TRUE(SameColor(truck->farUiLight->color, c.far));
        EXPECT_TRUE(SameColor(truck->noLightUi->color, c.none));
    }
}

TEST_F(CabTest, Wipers_SwingToTheirStopsAndBackUntilSwitchedOff) {
    // Euler angles run from 0 to 360, so a wiper at -84 reads as 276. DeltaAngle turns that back
    // into a signed angle.
    auto angle = [](const engine::Ref<engine::Transform>& wiper) {
        return engine::Mathf::DeltaAngle(0, wiper->LocalEulerAngles().z);
    };
    truck->OnSwper();
    EXPECT_EQ(truck->ui->wiperButton->State(), 1);
    // One swing takes half a second, so the wipers are at their outer stops now and home again
    // after the next half.
    Run(0.5);
    EXPECT_NEAR(angle(truck->swperRight), -84, 2);
    EXPECT_NEAR(angle(truck->swperLeft), 84, 2);
    Run(0.5);
    EXPECT_NEAR(angle(truck->swperRight), 0, 2) << "and back, endlessly";
    // Switches off in the middle of a swing, where the wipers have to travel back and may not
    // simply freeze.
    Run(0.25);
    truck->OnSwper();
    EXPECT_EQ(truck->ui->wiperButton->State(), 0);
    Run(0.55);
    EXPECT_NEAR(angle(truck->swperRight), 0, 0.1f);
    EXPECT_NEAR(angle(truck->swperLeft), 0, 0.1f);
    // Another half second tells wipers that are parked from ones that were only passing through
    // zero.
    Run(0.5);
    EXPECT_NEAR(angle(truck->swperRight), 0, 0.1f) << "stopped";
}

TEST_F(CabTest, EngineButton_FollowsTheEngineAndTheHornSounds) {
    ASSERT_TRUE(truck->carController->engineRunning);
    // The button shows the engine's state and not the press, so a step is run before each reading.
    Run(kStep);
    EXPECT_EQ(truck->ui->engineButton->State(), 1);
    // The same call stops a running engine and starts a stopped one.
    truck->OnEngineStart();
    Run(kStep);
    EXPECT_FALSE(truck->carController->engineRunning);
    EXPECT_EQ(truck->ui->engineButton->State(), 0);
    truck->OnEngineStart();
    Run(kStep);
    EXPECT_TRUE(truck->carController->engineRunning);
    EXPECT_EQ(truck->ui->engineButton->State(), 1);

    // The test drive has no audio manager: the horn's request shows as the one it names.
    truck->OnTrumpet();
    EXPECT_TRUE(Logged().Contains("No audio manager in the scene; sound TruckSiren ignored"));
}

TEST_F(CabTest, Radio_WithoutALevelsMusicTurnsOffItsTextButtonAndBars) {
    auto* radio = Create("Radio")->AddComponent<CarInsideRadio>();
    auto* bar = Create("Bar")->AddComponent<engine::RectTransform>();
    bar->sizeDelta = {15, 60};
    // The bar begins at a height of 60, so that its fall can be seen. Its width must stay as it
    // is.
    radio->bars = {bar};
    truck->radioui = radio;
    // The button and the text are first put into their playing state; otherwise they would already
    // look switched off.
    truck->ui->audioButton->ChangeToSelect();
    truck->ui->audioMusicText->gameObject->SetActive(true);
    // No level rule offers a next track here, so asking for one has to end in the radio being off.
    truck->OnNextAudio();
    EXPECT_EQ(truck->ui->audioButton->State(), 0);
    EXPECT_FALSE(truck->ui->audioMusicText->gameObject->ActiveSelf());
    Run(0.6);
    EXPECT_NEAR(bar->sizeDelta.y, 0, 0.01f) << "the bars fall in half a second";
    EXPECT_NEAR(bar->sizeDelta.x, 15, 0.01f);
}

TEST_F(CabTest, CabRadio_BarsBounceWithinTheirRangeThenFall) {
    auto* radio = Create("Radio")->AddComponent<CarInsideRadio>();
    std::vector<engine::Ref<engine::RectTransform>> bars;
    for (int i = 0; i < 4; ++i) bars.emplace_back(Create("Bar" + std::to_string(i))->AddComponent<engine::RectTransform>());
    radio->bars = bars;
    radio->StartPlay();
    // These values are read before any step runs, so they are the starting sizes that StartPlay
    // sets itself.
    for (auto& bar : bars) {
        EXPECT_FLOAT_EQ(bar->sizeDelta.x, 15);
        EXPECT_GE(bar->sizeDelta.y, 0);
        EXPECT_LE(bar->sizeDelta.y, 29);
        EXPECT_EQ(bar->sizeDelta.y, std::floor(bar->sizeDelta.y)) << "whole numbers";
    }
    float highest = 0;
    // Thirty steps are 0.6 s, a little more than the 0.5 s in which the peak is due.
    for (int frame = 0; frame < 30; ++frame) {
        Run(kStep);
        for (auto& bar : bars) {
            // The upper bound is checked at every step, so a brief overshoot is caught too. The
            // 0.01 allows for rounding.
            EXPECT_LE(bar->sizeDelta.y, 112.01f);
            highest = std::max(highest, bar->sizeDelta.y);
        }
    }
    EXPECT_GE(highest, 50) << "every bar reaches its peak within 0.5 s";
    radio->StopPlay();
    Run(0.55);
    for (auto& bar : bars) EXPECT_NEAR(bar->sizeDelta.y, 0, 0.01f);
    // A bounce still running behind the fall would lift the bars again, so they are checked once
    // more after a further second.
    Run(1);
    for (auto& bar : bars) EXPECT_NEAR(bar->sizeDelta.y, 0, 0.01f) << "the bounce was killed";
}

TEST_F(CabTest, BrakeSqueal_SoundsOnceWhenBrakingToAStopAfterMoving) {
    int squeals = 0;
    bool wasPlaying = false;
    // Counts only the steps at which the sound goes from silent to playing, so a squeal lasting
    // many steps counts once and a restarted one counts again.
    auto Drive = [&](double seconds) {
        for (double t = 0; t < seconds; t += kStep) {
            Run(kStep);
            bool playing = truck->breakAudio->IsPlaying();
            if (playing && !wasPlaying) ++squeals;
            wasPlaying = playing;
        }
    };
    // Brakes while the truck has not moved yet, which must stay silent.
    Input::SetAxisOverride("Jump", 1);
    Drive(1);
    EXPECT_EQ(squeals, 0) << "not armed before the truck has moved";
    Input::SetAxisOverride("Jump", 0);
    Input::SetAxisOverride("Vertical", 1);
    Drive(3);
    ASSERT_GT(ForwardSpeed(), 2);
    // This flag arms the squeal: driving sets it, and the squeal on stopping clears it, so the
    // truck must move again before the next one.
    EXPECT_TRUE(truck->canBreak);
    Input::SetAxisOverride("Vertical", 0);
    Input::SetAxisOverride("Jump", 1);
    Drive(6);
    EXPECT_LT(std::fabs(ForwardSpeed()), 1);
    EXPECT_EQ(squeals, 1);
    EXPECT_FALSE(truck->canBreak);
    Drive(3);
    EXPECT_EQ(squeals, 1) << "held at a standstill it does not repeat";
    // The brake lamp follows the held brake and not the squeal, so it is still lit long after the
    // sound has ended.
    EXPECT_TRUE(Lit(truck->breakLight));
    Input::SetAxisOverride("Jump", 0);
    Run(kStep);
    EXPECT_FALSE(Lit(truck->breakLight));
}

TEST_F(CabTest, CockpitView_HidesTheDriverAndBusInfoAndShowsTheInside) {
    // The truck is given no reference to this tween, so it can reach it only by its name.
    UITween* busInfo = Create("UIBusInfo")->AddComponent<UITween>();
    busInfo->tweenName = "UIBusInfo";
    truck->CameraNextChange();  // "CarBack" -> "FristCamera"
    EXPECT_EQ(truck->cameraList[static_cast<size_t>(truck->nowCameraIndex)], "FristCamera");
    EXPECT_FALSE(truck->drivePerson->ActiveSelf());
    EXPECT_TRUE(truck->inBusObj->ActiveSelf());
    EXPECT_FALSE(truck->outsideBusObj->ActiveSelf());
    EXPECT_TRUE(busInfo->isHide);
    // Leaving the cockpit has to undo each of the changes, so all four are checked the other way
    // round.
    truck->CameraNextChange();  // -> "Side"
    EXPECT_TRUE(truck->drivePerson->ActiveSelf());
    EXPECT_FALSE(truck->inBusObj->ActiveSelf());
    EXPECT_TRUE(truck->outsideBusObj->ActiveSelf());
    EXPECT_TRUE(busInfo->isShow);
}

TEST_F(CabTest, SteeringWheel_TurnsAtThreeHundredDegreesASecondUpToOneAndAHalfTurns) {
    Input::SetAxisOverride("Horizontal", -1);
    Run(1);
    // The tolerance is one step of turning, 300 * 0.02 = 6 degrees, and a little for rounding.
    EXPECT_NEAR(truck->nowWheelAngle, -300, 6.1f);
    // The angle is counted beyond a full turn while the transform reads from 0 to 360, so both
    // sides are brought into the same range: -300 and 60 are the same position.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, truck->steeringWheel->LocalEulerAngles().z),
                engine::Mathf::DeltaAngle(0, truck->nowWheelAngle), 0.1f);
    // After 1.7 s the wheel is near -510, still short of its stop. At 1.9 s it would be at -570,
    // so the exact -540 shows the clamp.
    Run(0.7);
    EXPECT_GT(truck->nowWheelAngle, -540);
    Run(0.2);
    EXPECT_FLOAT_EQ(truck->nowWheelAngle, -540);
    Input::SetAxisOverride("Horizontal", 0);
}

TEST_F(CabTest, SpeedTexts_ShowTheWholeNumberBelowSpeedTimesOneAndAHalf) {
    auto* cabText = Create("CabSpeed")->AddComponent<engine::Text>();
    truck->speedText = cabText;
    Input::SetAxisOverride("Vertical", 1);
    bool sawFraction = false;
    for (int frame = 0; frame < 300 && !sawFraction; ++frame) {
        Run(kStep);
        float shown = truck->carController->speed * 1.5f;
        // Only a speed with a large fraction can tell cutting off from rounding: 12.7 must show as
        // 12 and would round to 13. Other frames, and speeds below 3, are passed over.
        if (shown - std::floor(shown) < 0.6f || shown < 3) continue;
        sawFraction = true;
        const std::string whole = std::to_string(static_cast<int>(std::floor(shown)));
        // The dashboard and the cab print the same number but differ in the case of the unit.
        EXPECT_EQ(truck->ui->speedText->GetText(), whole + "KM/H") << shown;
        EXPECT_EQ(cabText->GetText(), whole + "km/h") << shown;
    }
    // Without this the test would pass with nothing compared, if no suitable speed turned up in
    // the 300 steps.
    EXPECT_TRUE(sawFraction) << "the truck never drove at a speed that would round up";
}

TEST_F(CabTest, SpeedLine_ShowsAboveItsSpeedAndHidesBelowIt) {
    UITween* line = Create("SpeedLine")->AddComponent<UITween>();
    line->tweenName = "SpeedLine";
    // A low threshold, so that a short drive is enough to cross it.
    truck->speedLineShowSpeed = 3;
    Input::SetAxisOverride("Vertical", 1);
    // Stops just above the threshold, at 3.2. The cap of 400 steps, or 8 s, ends the loop if the
    // truck never gets there.
    for (int frame = 0; frame < 400 && truck->rigidBody->Velocity().Magnitude() <= 3.2f; ++frame) Run(kStep);
    EXPECT_TRUE(truck->speedLineIsShow);
    EXPECT_TRUE(line->isShow);
    Input::SetAxisOverride("Vertical", 0);
    Input::SetAxisOverride("Jump", 1);
    Run(6);
    EXPECT_FALSE(truck->speedLineIsShow);
    EXPECT_TRUE(line->isHide);
}

TEST_F(CabTest, PartyBus_TunesTopSpeedAndSteeringFromTheRecordsUpgradeLevel) {
    std::shared_ptr<CarRecord> record;
    // The record is fetched under the bus's own name and shared, so the values set below are the
    // ones the bus reads when it refreshes.
    ASSERT_TRUE(GameDataAccess::TryGetCustom<CarRecord>(truck->PartyBus->CarName, record));
    record->SetSpeed(80);
    record->SetSpeedAdd(5);
    record->SetHandl(30);
    record->SetHandlAdd(2);
    // Level 0 must give the plain values, 80 and 30. Level 3 adds three steps to each: 80 + 5 * 3
    // = 95 and 30 + 2 * 3 = 36.
    for (int level : {0, 3}) {
        SCOPED_TRACE(level);
        record->SetNowLevel(level);
        // The tuning is worked out in this call, so it has to follow each change of the record.
        truck->PartyBus->FreashPartyBusSurface();
        EXPECT_FLOAT_EQ(truck->carController->maxSpeed, 80.0f + 5.0f * static_cast<float>(level));
        EXPECT_FLOAT_EQ(truck->carController->steerAngle, 30.0f + 2.0f * static_cast<float>(level));
        EXPECT_TRUE(Logged().Contains("cardata.speed:80 cardata.nowLevel:" + std::to_string(level)));
    }
    // A whole speed is logged without decimals, as 80 above, while a fraction has to be kept.
    record->SetSpeed(90.5f);
    truck->PartyBus->FreashPartyBusSurface();
    EXPECT_TRUE(Logged().Contains("cardata.speed:90.5 cardata.nowLevel:3"));
}

TEST_F(CabTest, Trailer_StaysOnItsTruckInItsSavedPoseForHalfASecond) {
    GameObject* holder = Create("Holder");
    holder->transform->SetPosition({5, 0, 5});
    GameObject* object = Create("Trailer");
    // Kept inactive until the body, the parent and the saved pose are set, because the trailer
    // applies them as it wakes.
    object->SetActive(false);
    object->transform->SetParent(holder->transform, false);
    auto* body = object->AddComponent<engine::Rigidbody>();
    auto* trailer = object->AddComponent<Trailer>();
    trailer->pos = {0, 1, -6};
    trailer->angle = {0, 90, 0};
    object->SetActive(true);
    EXPECT_TRUE(body->IsKinematic());
    // The saved pose is relative to the parent, so it is compared with the local position.
    EXPECT_EQ(object->transform->LocalPosition(), engine::Vector3(0, 1, -6));
    EXPECT_NEAR(object->transform->LocalEulerAngles().y, 90, 0.01f);
    // The two runs end at 0.46 s and 0.52 s, one on each side of the half second.
    Run(0.46);
    EXPECT_EQ(object->transform->Parent(), holder->transform);
    Run(0.06);
    EXPECT_EQ(object->transform->Parent(), nullptr) << "an independent scene object after 0.5 s";
    // Letting go of the parent must not move the trailer: the holder at (5, 0, 5) plus the offset
    // (0, 1, -6) is (5, 1, -1).
    EXPECT_NEAR((object->transform->Position() - engine::Vector3(5, 1, -1)).Magnitude(), 0, 1e-3f);
    EXPECT_TRUE(body->IsKinematic()) << "only a hitch makes it dynamic";
}

TEST_F(CabTest, TwoStateButton_SwapsIconsOrOnlyItsHighlight) {
    // The test owns both sprites until it ends; the button and the image work with plain pointers
    // to them.
    auto sprite0 = engine::Sprite::FromTexture(std::make_unique<engine::Texture2D>(8, 8));
    auto sprite1 = engine::Sprite::FromTexture(std::make_unique<engine::Texture2D>(16, 16));
    engine::Sprite* icon0 = sprite0.get();
    engine::Sprite* icon1 = sprite1.get();
    GameObject* object = Create("Lights");
    auto* image = object->AddComponent<engine::Image>();
    auto* clickable = object->AddComponent<engine::Button>();
    auto* button = object->AddComponent<TwoStateButton>();
    button->icons = {icon0, icon1};
    button->ChangeToSelect();
    EXPECT_EQ(image->sprite.Get(), icon1);
    button->ChangeToNormal();
    EXPECT_EQ(image->sprite.Get(), icon0);
    // Only indices 0 and 1 have icons. An index past the end must leave the picture alone and log
    // an error.
    button->ChangeTo(5);
    EXPECT_EQ(image->sprite.Get(), icon0) << "a missing icon is a content error";
    EXPECT_TRUE(Logged().Contains("has no icon 5"));
    // The argument is the enabled state and not the disabled one: false stops the clicks and true
    // allows them again.
    button->ChangeToDisable(false);
    EXPECT_FALSE(clickable->Enabled());
    button->ChangeToDisable(true);
    EXPECT_TRUE(clickable->Enabled());

    auto* highlight = Create("Highlight")->AddComponent<engine::Image>();
    // In this mode the state shows only in the highlight image, so the icon set last must stay
    // through both changes.
    button->changeSprite = false;
    button->choosedImage = highlight;
    button->ChangeToSelect();
    EXPECT_TRUE(highlight->Enabled());
    EXPECT_EQ(image->sprite.Get(), icon0) << "the sprite stays";
    button->ChangeToNormal();
    EXPECT_FALSE(highlight->Enabled());
}

TEST_F(CabTest, UIContrMover_PlacesTheKnobBetweenItsStops) {
    auto* down = Create("Down")->AddComponent<engine::RectTransform>();
    auto* up = Create("Up")->AddComponent<engine::RectTransform>();
    down->anchoredPosition = {0, -100};
    up->anchoredPosition = {0, 60};
    GameObject* knobObject = Create("Knob");
    knobObject->AddComponent<engine::RectTransform>();
    auto* knob = knobObject->AddComponent<engine::Image>();
    // The knob's x differs from that of both stops, which shows that only its height is moved.
    knob->GetRectTransform()->anchoredPosition = {12, 0};
    auto* mover = Create("Lever")->AddComponent<UIContrMover>();
    mover->downPoint = down;
    mover->upPoint = up;
    mover->moverImage = knob;
    for (float p : {0.0f, 0.25f, 1.0f}) {
        mover->FreshPositionWithValue(p);
        // The stops are 160 apart, from -100 to 60, so a value of 0.25 puts the knob at -100 + 40
        // = -60.
        EXPECT_FLOAT_EQ(knob->GetRectTransform()->anchoredPosition.y, -100 + 160 * p) << p;
        EXPECT_FLOAT_EQ(knob->GetRectTransform()->anchoredPosition.x, 12) << p;
    }
    // Without an argument the knob follows the stored value: half of 160 above -100 is -20.
    mover->pecent = 0.5f;
    mover->FreshPosition();
    EXPECT_FLOAT_EQ(knob->GetRectTransform()->anchoredPosition.y, -20);
}

TEST_F(CabTest, CarLightsCtrl_IndicatesOnlyWhileDrivenAndBrakesOnTheButton) {
    GameObject* car = Create("Lamps");
    auto lamp = [&](const std::string& name) {
        GameObject* object = Create(name);
        // Lamps begin dark, so a lit one must have been switched on by the component.
        object->SetActive(false);
        return engine::Ref<GameObject>(object);
    };
    auto* lights = car->AddComponent<CarLightsCtrl>();
    lights->rightLight = {lamp("R")};
    lights->leftLight = {lamp("L")};
    lights->breakLight = {lamp("B")};
    struct Case {
        float horizontal, vertical;
        bool brake;
        bool right, left;
    };
    // Steering alone lights nothing. Steering while driving lights its own side, forwards or in
    // reverse, and the brake lamps follow the brake whatever the steering does.
    const Case kCases[] = {{0.5f, 0, false, false, false},
                           {0.5f, 1, false, true, false},
                           {-1, -1, true, false, true},
                           {0, 1, true, false, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.horizontal) + " " + std::to_string(c.vertical));
        Input::SetAxisOverride("Horizontal", c.horizontal);
        Input::SetAxisOverride("Vertical", c.vertical);
        Input::SetAxisOverride("Jump", c.brake ? 1.0f : 0.0f);
        // The lamps are set anew from the axes, so one step after each change is enough and no
        // case depends on the one before it.
        Run(kStep);
        EXPECT_EQ(lights->rightLight[0]->ActiveSelf(), c.right);
        EXPECT_EQ(lights->leftLight[0]->ActiveSelf(), c.left);
        EXPECT_EQ(lights->breakLight[0]->ActiveSelf(), c.brake);
    }
}

}  // namespace
