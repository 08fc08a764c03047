// The plane's flight model beyond the stick: the air brakes multiply the drag, lift fades out
// toward the zero-lift speed, an immobilised plane runs its engine down, the autopilot turns toward
// its target once off the ground, water splashes a few times, the height limit holds the plane
// down, and "PlaneWheelLowed" on the bus lowers the gear at once.
#include <gtest/gtest.h>

#include "catalogue/sr_layers.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/notification_center.h"
#include "tests/vehicles/aircraft/plane_fixture.h"
#include "vehicles/aircraft/air_craft_state.h"
#include "vehicles/aircraft/air_craft_user_control_4axis.h"
#include "vehicles/aircraft/air_landing_gear.h"
#include "vehicles/aircraft/air_plane_ai_control.h"
#include "vehicles/aircraft/airplane_control_surface_animator.h"

namespace {

// Adds the air-brake axis to what the plane fixture cleans up and gives the tests short access to
// the rigidbody that the flight model drives.
class FlightSystemsTest : public PlaneFixture {
protected:
    // The base fixture clears only the throttle, pitch and roll axes, so the brake axis has to be
    // released here.
    void TearDown() override {
        engine::Input::ClearAxisOverride("Fire1");
        PlaneFixture::TearDown();
    }
    engine::Rigidbody* Body() const { return plane->GetComponent<engine::Rigidbody>(); }
};

TEST_F(FlightSystemsTest, AirBrakes_MultiplyTheDragWhileHeld) {
    Airborne(300, 80);
    Run(0.2);
    const float plain = Body()->Drag();
    // The later checks divide by this reading, so a zero drag must stop the test here.
    ASSERT_GT(plain, 0);
    Hold("Fire1", 1);
    Run(kStep * 2);
    EXPECT_TRUE(flight->AirBrakes());
    // Comparing a ratio leaves the test independent of the plane's absolute drag. The tolerance
    // covers the small change of drag as the speed drifts between the readings.
    EXPECT_NEAR(Body()->Drag() / plain, flight->m_AirBrakesEffect, 0.1f);
    Hold("Fire1", 0);
    Run(kStep * 2);
    EXPECT_FALSE(flight->AirBrakes());
    EXPECT_NEAR(Body()->Drag() / plain, 1, 0.1f);
}

TEST_F(FlightSystemsTest, Lift_FadesToNothingAtTheZeroLiftSpeed) {
    // A strong wing, so that the lift is plain to see against gravity in one step.
    flight->m_Lift = 0.05f;
    struct Case {
        float speed;
        bool lifts;
    };
    // One speed at which the wing must still lift and two at which it must not: 300 tests the
    // point where lift has run out, 340 that it does not come back beyond it.
    for (const Case& c : {Case{150, true}, Case{300, false}, Case{340, false}}) {
        SCOPED_TRACE(c.speed);
        Airborne(300, c.speed);
        // Airborne flies on for a tenth of a second after placing the plane, so speed and attitude
        // are set again. The measured step then starts level and with no vertical speed.
        Body()->SetVelocity({0, 0, c.speed});
        plane->transform->SetEulerAngles({0, 0, 0});
        // With a vertical speed of exactly zero before it, the sign after this single step tells
        // whether lift or gravity was the stronger.
        Step(1, kStep);
        const float climb = Body()->Velocity().y;
        if (c.lifts) {
            EXPECT_GT(climb, 1.0f);
        } else {
            EXPECT_LT(climb, 0.0f) << "only gravity pulls";
        }
    }
}

TEST_F(FlightSystemsTest, Immobilize_RunsTheEngineDownUntilReset) {
    Airborne(300, 80);
    ASSERT_NEAR(flight->Throttle(), 1, 1e-4f);
    flight->Immobilize();
    Run(1);
    // The engine loses half the change speed in a second. With a change speed of 0.3 the throttle
    // falls from 1 to 1 - 0.5 * 0.3 = 0.85.
    EXPECT_NEAR(flight->Throttle(), 1 - 0.5f * flight->m_ThrottleChangeSpeed, 0.02f) << "despite full throttle held";
    flight->Reset();
    // The throttle axis is still held at 1 from Airborne, so after the reset the engine runs up
    // again by itself. Regaining 0.15 at 0.3 a second takes half a second, well inside this run.
    Run(1);
    EXPECT_NEAR(flight->Throttle(), 1, 1e-4f);
}

TEST_F(FlightSystemsTest, Autopilot_ClimbsStraightThenTurnsTowardItsTarget) {
    // The engine is woken through the player's controls first, then the autopilot takes over.
    Airborne(60, 70);
    // Airborne leaves the throttle axis held at 1. With the player's component off, the half
    // throttle checked at the end has to come from the autopilot.
    plane->GetComponent<AirCraftUserControl4Axis>()->SetEnabled(false);
    auto* pilot = plane->AddComponent<AirPlaneAiControl>();
    engine::GameObject* target = Create("Target");
    // The plane flies along z from x = 0, so a target far out on positive x lies to its right and
    // calls for a positive yaw.
    target->transform->SetPosition({2000, 120, 600});
    pilot->SetTarget(target->transform);
    // The limit sits between the two heights used here: at 60 the autopilot must hold its heading,
    // at 100 it may turn.
    pilot->m_TakeoffHeight = 80;
    Run(0.5);
    EXPECT_FALSE(pilot->m_TakenOff) << "below its take-off height";
    EXPECT_NEAR(flight->YawInput(), 0, 1e-4f);
    // Lifting the plane by hand crosses the take-off height at once, without waiting for a climb.
    // Keeping z and x = 0 leaves the target on the right.
    plane->transform->SetPosition({0, 100, plane->transform->Position().z});
    Run(0.2);
    EXPECT_TRUE(pilot->m_TakenOff);
    EXPECT_GT(flight->YawInput(), 0) << "the target lies to the right";
    const float heading = plane->transform->EulerAngles().y;
    Run(6);
    // DeltaAngle takes the short way round, so a turn from 350 to 5 degrees counts as 15 and not
    // as -345.
    EXPECT_GT(engine::Mathf::DeltaAngle(heading, plane->transform->EulerAngles().y), 5) << "it turned right";
    EXPECT_NEAR(flight->ThrottleInput(), 0.5f, 1e-4f) << "at half throttle";
}

TEST_F(FlightSystemsTest, Water_SplashesFourTimesAtMost) {
    auto* state = plane->GetComponent<AirCraftState>();
    // The field counts down the splashes that are left, so its starting value is also the limit
    // tested below.
    ASSERT_EQ(state->waterumber, 4);
    engine::GameObject* water = Create("Lake");
    water->SetLayer(SRLayers::Water());
    water->transform->SetPosition(plane->transform->Position());
    water->transform->SetLocalScale({30, 30, 30});
    // As a trigger the box reports the overlap without pushing the plane away, so the plane stays
    // inside it through all the rounds.
    water->AddComponent<engine::BoxCollider>()->isTrigger = true;
    // Six entries are two more than the allowance, which shows that the counter stops at zero and
    // that the surplus entries log nothing.
    for (int i = 0; i < 6; ++i) {
        // Switching the water off and on makes the resting plane leave and enter it again. Steps
        // must run after each switch so that physics notices the change.
        water->SetActive(false);
        Run(kStep * 2);
        water->SetActive(true);
        Run(kStep * 3);
    }
    EXPECT_EQ(state->waterumber, 0);
    EXPECT_EQ(Logged().Count("------------Enter water"), 4);
}

TEST_F(FlightSystemsTest, HeightLimit_HoldsThePlaneAtItsCeiling) {
    auto* state = plane->GetComponent<AirCraftState>();
    state->maxHeight = 200;
    Airborne(260, 80);
    // The climb is set after Airborne has finished, and HeightLimit is then called directly with
    // no step in between. That is why the exact comparisons below can hold.
    Body()->SetVelocity({0, 15, 80});
    state->HeightLimit();
    EXPECT_FLOAT_EQ(plane->transform->Position().y, 200);
    EXPECT_FLOAT_EQ(Body()->Velocity().y, 0);
    EXPECT_FLOAT_EQ(Body()->Velocity().z, 80) << "only the climb is taken away";
    plane->transform->SetPosition({0, 150, 0});
    state->HeightLimit();
    EXPECT_FLOAT_EQ(plane->transform->Position().y, 150) << "below the ceiling nothing changes";
}

TEST_F(FlightSystemsTest, PlaneWheelLowed_LowersTheGearAtOnceWhenDescendingLow) {
    auto* gear = plane->GetComponent<AirLandingGear>();
    Airborne(30, 60);
    // The gear would still be down at this height, so it is marked as raised to give the message
    // something to change.
    gear->m_State = AirLandingGear::GearState::Raised;
    Body()->SetVelocity({0, -3, 60});
    // No step runs between this post and the checks, so the gear has to be lowered inside the
    // handler itself.
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "PlaneWheelLowed");
    EXPECT_EQ(gear->m_State, AirLandingGear::GearState::Lowered) << "without waiting for a frame";
    EXPECT_EQ(plane->GetComponent<engine::Animator>()->GetInteger("GearState"), 1);
}

TEST_F(FlightSystemsTest, ControlSurfaces_DeflectWithTheInputs) {
    auto* surfaces = plane->GetComponent<AirplaneControlSurfaceAnimator>();
    ASSERT_NE(surfaces, nullptr);
    Airborne(300, 80);
    Hold("Horizontal_Roll", 0.6f);
    Hold("Vertical_Pitch", -0.4f);
    // The held sticks get two seconds so that inputs and surfaces have settled before they are
    // compared.
    Run(2);
    // With a zero input a surface that never moved would pass the comparison below, so both inputs
    // must be non-zero first.
    ASSERT_NE(flight->RollInput(), 0);
    ASSERT_NE(flight->PitchInput(), 0);
    for (const auto& surface : surfaces->m_ControlSurfaces) {
        using Type = AirplaneControlSurfaceAnimator::ControlSurface::Type;
        // Multiplying by the inverse of the rest rotation leaves only the turn away from rest,
        // whatever way the surface is mounted on the plane.
        engine::Vector3 deflection =
            (engine::Quaternion::Inverse(surface.originalLocalRotation) * surface.transform->LocalRotation()).EulerAngles();
        SCOPED_TRACE(surface.transform->gameObject->Name());
        if (surface.type == Type::Aileron) {
            // Euler angles read 350 for a turn of -10, and DeltaAngle restores the sign. An amount
            // of 20 with a roll input of 0.6 should give 12 degrees.
            EXPECT_NEAR(engine::Mathf::DeltaAngle(0, deflection.x), surface.amount * flight->RollInput(), 0.5f);
        } else if (surface.type == Type::Elevator) {
            // The elevator turns against its input: an amount of 20 with a pitch input of -0.4
            // gives +8 degrees.
            EXPECT_NEAR(engine::Mathf::DeltaAngle(0, deflection.x), -surface.amount * flight->PitchInput(), 0.5f);
        } else if (surface.type == Type::Rudder) {
            // The rudder hinges about y, where the other two turn about x. No yaw is held here, so
            // it is compared with whatever yaw input the flight has.
            EXPECT_NEAR(engine::Mathf::DeltaAngle(0, deflection.y), surface.amount * flight->YawInput(), 0.5f);
        }
    }
}

TEST_F(FlightSystemsTest, Door_OpensAndClosesOnTheBusMessages) {
    engine::Animator* door = plane->transform->Find("Uper/DoorPanel")->gameObject->GetComponent<engine::Animator>();
    ASSERT_NE(door, nullptr);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OpenPlaneDoor");
    // The animator changes state only as frames run, so each message gets a second before the
    // state name is read.
    Run(1);
    EXPECT_EQ(door->CurrentStateName(), "DoorAnimation_Open");
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "ClosePlaneDoor");
    Run(1);
    EXPECT_EQ(door->CurrentStateName(), "DoorAnimation_Close");
}

}  // namespace
