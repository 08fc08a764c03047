// The plane flown through its axes on the fixed step: the engine wakes at the first throttle of
// 0.1, the throttle runs up at 0.3 a second, the sticks bank and climb and the plane levels itself
// when they are let go, the gear follows altitude and climb, the effects follow the flight.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "tests/vehicles/aircraft/plane_fixture.h"
#include "vehicles/aircraft/air_landing_gear.h"
#include "vehicles/aircraft/airplane_propeller_animator.h"

using engine::Mathf::Rad2Deg;

namespace {

using FlightTest = PlaneFixture;

// Nothing is done in the test itself: the control, the dashboard and the camera target must all
// have been set when the fixture handed the plane over through UserVehicles.
TEST_F(FlightTest, Flight_TakesTheControlAndShowsItsDashboard) {
    EXPECT_TRUE(controller->CanControl());
    ASSERT_NE(controller->ui, nullptr);
    EXPECT_TRUE(controller->ui->gameObject->ActiveSelf());
    EXPECT_EQ(rule->follow->target.Get(), plane->transform);
    EXPECT_EQ(rule->follow->nowFollowData.name, "PlaneBack");
}

TEST_F(FlightTest, Flight_ThrottleWakesTheEngineAtATenthAndRunsUpAtPointThreeASecond) {
    // Half the waking threshold, held for two seconds, shows that a small throttle has no delayed
    // effect either.
    Hold("Vertical_Speed", 0.05f);
    Run(2);
    EXPECT_FALSE(flight->Enabled()) << "below 0.1 no flight step runs";
    EXPECT_FLOAT_EQ(flight->Throttle(), 0);
    EXPECT_LT(plane->GetComponent<engine::Rigidbody>()->Velocity().Magnitude(), 0.2f);

    Hold("Vertical_Speed", 1);
    // At 0.3 a second the full run-up takes 1 / 0.3 = 3.33 s, so half of that, 1.67 s, brings the
    // throttle to 0.5.
    Run(1.0 / 0.3 / 2);
    EXPECT_TRUE(flight->Enabled());
    EXPECT_NEAR(flight->Throttle(), 0.5f, 0.02f);
    // The extra 0.05 s makes sure the end is reached, and the exact comparison with 1 shows that
    // the throttle is clamped there.
    Run(1.0 / 0.3 / 2 + 0.05);
    EXPECT_FLOAT_EQ(flight->Throttle(), 1);
    EXPECT_FLOAT_EQ(flight->EnginePower(), 40);
    // The propeller swaps to its blurred disc at full throttle.
    auto* propeller = plane->GetComponent<AirplanePropellerAnimator>();
    EXPECT_EQ(propeller->m_PropellorBlurState, 4);
    EXPECT_FALSE(propeller->m_PropellorModelRenderer->Enabled());
    EXPECT_TRUE(propeller->m_PropellorBlurRenderer->Enabled());

    // Throttle back: it runs down again at the same rate.
    Hold("Vertical_Speed", -1);
    Run(1.0 / 0.3 / 2);
    EXPECT_NEAR(flight->Throttle(), 0.5f, 0.02f);
}

TEST_F(FlightTest, Flight_APropellerWithoutBlurPicturesKeepsItsModelAtFullThrottle) {
    auto* propeller = plane->GetComponent<AirplanePropellerAnimator>();
    // With no pictures to show, the swap to the disc must not happen, or the model would be hidden
    // with nothing to take its place. The blur state then stays at 0.
    propeller->m_PropellorBlurTextures.clear();
    Hold("Vertical_Speed", 1);
    Run(1.0 / 0.3 + 0.1);
    EXPECT_FLOAT_EQ(flight->Throttle(), 1);
    EXPECT_EQ(propeller->m_PropellorBlurState, 0);
    EXPECT_TRUE(propeller->m_PropellorModelRenderer->Enabled());
    EXPECT_FALSE(propeller->m_PropellorBlurRenderer->Enabled());
}

TEST_F(FlightTest, Flight_TakesOffFromTheRunwayOnFullThrottleAndAPull) {
    Hold("Vertical_Speed", 1);
    // The plane gathers speed on the ground first. The pull comes only after the forward speed has
    // been checked.
    Run(6);
    EXPECT_GT(flight->ForwardSpeed(), 55);
    // Pitch is positive nose down, so a pull on the stick is a negative value.
    Hold("Vertical_Pitch", -0.3f);
    Run(6);
    EXPECT_GT(plane->transform->Position().y, 40) << "airborne and climbing";
    EXPECT_GT(plane->GetComponent<engine::Rigidbody>()->Velocity().y, 0);
    // The gear came up once it climbed past 40.
    EXPECT_EQ(plane->GetComponent<AirLandingGear>()->m_State, AirLandingGear::GearState::Raised);
    EXPECT_EQ(plane->GetComponent<engine::Animator>()->GetInteger("GearState"), -1);
    // The struts folded away.
    EXPECT_EQ(plane->GetComponent<engine::Animator>()->CurrentStateName(), "GearRaising");
    // The folding is seen in the strut's scale along y, which the raising animation shrinks nearly
    // to nothing.
    EXPECT_LT(plane->transform->Find("Gear/NoseStrut")->LocalScale().y, 0.1f);
}

TEST_F(FlightTest, Flight_RollStickBanksAndTheWingsLevelWhenReleased) {
    Airborne();
    Hold("Horizontal_Roll", 1);
    Run(2);
    // The flight reports its angles in radians, so they are converted before being compared with
    // degrees.
    EXPECT_GT(flight->RollAngle() * Rad2Deg, 40) << "a right stick banks right";
    // The heading is read only once the bank is established, so the check measures the turn that
    // the bank itself produces.
    float yaw = plane->transform->EulerAngles().y;
    Run(1);
    EXPECT_GT(engine::Mathf::DeltaAngle(yaw, plane->transform->EulerAngles().y), 3) << "and turns right";

    Hold("Horizontal_Roll", 0);
    // Levelling is gradual and comes from the plane itself, with no opposite stick, so it gets
    // much longer than the bank took.
    Run(8);
    EXPECT_LT(std::fabs(flight->RollAngle() * Rad2Deg), 10) << "let go, the wings come back level";
}

TEST_F(FlightTest, Flight_PitchStickClimbsAndDivesAndLevelsWhenReleased) {
    Airborne();
    float height = plane->transform->Position().y;
    Hold("Vertical_Pitch", -0.5f);
    Run(2);
    EXPECT_LT(flight->PitchAngle() * Rad2Deg, -15) << "nose up (pitch is positive nose down)";
    EXPECT_GT(plane->transform->Position().y, height + 10);

    Hold("Vertical_Pitch", 0);
    Run(10);
    EXPECT_LT(std::fabs(flight->PitchAngle() * Rad2Deg), 10) << "let go, the nose comes back level";
}

TEST_F(FlightTest, Flight_GearRisesClimbingAbove40AndLowersDescendingBelow40) {
    auto* gear = plane->GetComponent<AirLandingGear>();
    Airborne(30);
    // Level below 40: the gear stays down.
    Run(1);
    EXPECT_EQ(gear->m_State, AirLandingGear::GearState::Lowered);
    Hold("Vertical_Pitch", -0.3f);
    // Flies step by step until it is 5 clear of the threshold. The cap of 300 steps, or 6 s, keeps
    // a plane that never climbs from hanging the test, and the assertion after the loop reports
    // it.
    for (int i = 0; i < 300 && flight->Altitude() < 45; ++i) Run(kStep);
    ASSERT_GT(flight->Altitude(), 40);
    EXPECT_EQ(gear->m_State, AirLandingGear::GearState::Raised);
    // Gliding back down below 40 lowers it again.
    Hold("Vertical_Pitch", 0.25f);
    // The throttle is cut along with the nose-down stick, so that the plane really sinks through
    // 40 and does not just level off.
    Hold("Vertical_Speed", -1);
    // The descent is slower, so it may take up to 1500 steps, which is 30 s. It ends at 35, again
    // 5 past the threshold.
    for (int i = 0; i < 1500 && flight->Altitude() > 35; ++i) Run(kStep);
    ASSERT_LT(flight->Altitude(), 40);
    EXPECT_EQ(gear->m_State, AirLandingGear::GearState::Lowered);
    EXPECT_EQ(plane->GetComponent<engine::Animator>()->GetInteger("GearState"), 1);
}

TEST_F(FlightTest, Flight_AltitudeReadsTheGroundBelowAndTheExhaustFollowsTheThrottle) {
    Airborne(50, 60);
    // The top of the fixture's ground lies at y = 0, so the measured altitude must agree with the
    // world height.
    EXPECT_NEAR(flight->Altitude(), plane->transform->Position().y, 1.0f);
    auto* exhaust = plane->transform->Find("Exhaust")->gameObject->GetComponent<engine::ParticleSystem>();
    // These are the full-throttle values. At rest the lifetime is 0 and the size only 0.3 of this
    // one.
    EXPECT_NEAR(exhaust->startLifetime, 1.2f, 0.01f);
    EXPECT_NEAR(exhaust->startSize, 0.6f, 0.01f);
}

}  // namespace
