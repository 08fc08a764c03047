/*
 * Checks the vector types together with the scalar functions in Mathf that follow the same rules,
 * often by running one table through Vector3, Vector2 and float. A Vector3 converts to Vector2 by
 * dropping z, and a Vector2 passed to Near becomes a Vector3, so one set of rows and one
 * comparison serve both. The movement tests run whole paths frame by frame, feeding each result
 * into the next call, and check every step as well as the end.
 */
#include "engine/math/vector.h"

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "tests/engine/math/near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using mathtest::Near;

TEST(Vector, LerpClampsItsFactorAndUnclampedDoesNot) {
    struct Case {
        float t;
        float clamped;
        float unclamped;
    };
    // The columns are t, the factor a clamped call should use and the factor an unclamped one
    // should use. For t = 2.5 from 10 to 20 that means 20 and 35.
    const Case cases[] = {{-1, 0, -1}, {0, 0, 0}, {0.25f, 0.25f, 0.25f}, {1, 1, 1}, {2.5f, 1, 2.5f}};
    const Vector3 a{1, -2, 4};
    const Vector3 b{5, 2, -4};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t);
        EXPECT_TRUE(Near(Vector3::Lerp(a, b, c.t), a + (b - a) * c.clamped));
        EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, c.t), a + (b - a) * c.unclamped));
        EXPECT_TRUE(Near(Vector2::Lerp({0, 2}, {4, 6}, c.t), Vector2{4 * c.clamped, 2 + 4 * c.clamped}));
        EXPECT_TRUE(
            Near(Vector2::LerpUnclamped({0, 2}, {4, 6}, c.t), Vector2{4 * c.unclamped, 2 + 4 * c.unclamped}));
        EXPECT_EQ(Vector4::Lerp({0, 0, 0, 0}, {2, 2, 2, 2}, c.t), Vector4::One() * (2 * c.clamped));
        EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, c.t), 10 + 10 * c.clamped);
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, c.t), 10 + 10 * c.unclamped);
        // InverseLerp is handed the unclamped point and must give back the clamped factor: 35
        // between 10 and 20 gives 1, not 2.5.
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 10 + 10 * c.t), c.clamped);
    }
}

TEST(Vector, MoveTowardsStepsExactlyAndNeverOvershoots) {
    struct Case {
        Vector3 start, target;
        float maxDelta;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3},
        {{1, 2, 3}, {-4, 6, 0.5f}, 0.7f},
        {{5, 5, 5}, {5, 5, 5}, 1},
        {{0, 0, 0}, {0, 0, 1}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " by " << c.maxDelta);
        Vector3 current = c.start;
        Vector2 current2 = c.start;
        float current1 = c.start.x;
        const float total = Vector3::Distance(c.start, c.target);
        // A path of 10 by 3 takes four steps, at 3, 6, 9 and 10. At least one step is run so that
        // the row starting on its target still calls MoveTowards.
        const int expectedSteps = Mathf::Max(1, Mathf::CeilToInt(total / c.maxDelta));
        for (int step = 1; step <= expectedSteps; ++step) {
            current = Vector3::MoveTowards(current, c.target, c.maxDelta);
            current2 = Vector2::MoveTowards(current2, c.target, c.maxDelta);
            // The flat and scalar paths are shorter and can arrive early: in the second row x has
            // 5 to go at 0.7 and is there after 8 of the 10 steps. The remaining calls must leave
            // it on the target.
            current1 = Mathf::MoveTowards(current1, c.target.x, c.maxDelta);
            const float travelled = Mathf::Min(step * c.maxDelta, total);
            EXPECT_NEAR(Vector3::Distance(current, c.target), total - travelled, 1e-4f);
            // Still on the segment: never past the target, never off to the side.
            EXPECT_NEAR(Vector3::Distance(c.start, current) + Vector3::Distance(current, c.target), total,
                        1e-4f);
            EXPECT_LE(Mathf::Abs(current1 - c.target.x), Mathf::Abs(c.start.x - c.target.x));
        }
        // Compared component by component because == on vectors allows a small difference, and
        // arrival has to be exact.
        EXPECT_EQ(current.x, c.target.x);
        EXPECT_EQ(current.y, c.target.y);
        EXPECT_EQ(current.z, c.target.z);
        EXPECT_EQ(current2, Vector2(c.target));
        EXPECT_EQ(current1, c.target.x);
    }
}

// One spring for every type: run it from rest and watch each frame.
template <class V, class Step, class Distance>
void ExpectSmoothDampConverges(V start, V target, float smoothTime, float maxSpeed, float deltaTime,
                               Step step, Distance distance) {
    // `velocity` is the spring's memory: step changes it through a reference, and it must be
    // carried from frame to frame. The ASSERT macros need a function returning void and leave only
    // this one, so a caller goes on to its next type after a failure.
    V current = start;
    V velocity{};
    float previousDistance = distance(current, target);
    const float startDistance = previousDistance;
    // Ten smoothing times to settle, plus the time to cover the distance at top speed. The third
    // case gets about 150 + 375 = 525 frames. An infinite top speed adds 0, and a smoothing time
    // of zero falls back on deltaTime, which gives about ten frames.
    const int frames = static_cast<int>(10 * Mathf::Max(smoothTime, deltaTime) / deltaTime +
                                        startDistance / (maxSpeed * deltaTime));
    for (int frame = 0; frame < frames; ++frame) {
        const V next = step(current, target, velocity, smoothTime, maxSpeed, deltaTime);
        const float nextDistance = distance(next, target);
        ASSERT_LE(nextDistance, previousDistance + 1e-5f) << "moved away at frame " << frame;
        // Never past the target: the path from the start through `next` to the target is straight.
        ASSERT_NEAR(distance(start, next) + nextDistance, startDistance, 1e-4f + 1e-5f * startDistance)
            << "overshot at frame " << frame;
        // With an infinite maxSpeed this bound is infinite too and holds for every finite step;
        // the 1% is room for rounding.
        ASSERT_LE(distance(current, next), maxSpeed * deltaTime * 1.01f) << "too fast at frame " << frame;
        current = next;
        previousDistance = nextDistance;
    }
    EXPECT_LT(distance(current, target), 1e-3f);
}

TEST(Vector, SmoothDampConvergesWithoutOvershootOrSpeeding) {
    struct Case {
        Vector3 start, target;
        float smoothTime, maxSpeed, deltaTime;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 0.3f, Mathf::Infinity, 1 / 60.0f},
        {{2, -1, 4}, {-3, 5, 0}, 0.1f, Mathf::Infinity, 0.02f},
        {{0, 0, 0}, {0, 0, 50}, 0.5f, 4.0f, 1 / 30.0f},
        {{1, 1, 1}, {0, 0, 0}, 1.0f, Mathf::Infinity, 0.25f},  // frames longer than the smoothing
        {{0, 0, 0}, {3, 4, 0}, 0.0f, Mathf::Infinity, 0.02f},  // no smoothing time at all
    };
    // Generic so that one lambda measures both Vector3 and Vector2; float has no Magnitude and
    // gets its own below.
    const auto vectorDistance = [](auto a, auto b) { return (a - b).Magnitude(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " smooth " << c.smoothTime
                                        << " max " << c.maxSpeed << " dt " << c.deltaTime);
        // SmoothDamp is passed by its bare name, so the template argument can be deduced only
        // while the name has a single overload. Default arguments are lost this way, which is why
        // the helper passes all six.
        ExpectSmoothDampConverges(c.start, c.target, c.smoothTime, c.maxSpeed, c.deltaTime,
                                  Vector3::SmoothDamp, vectorDistance);
        ExpectSmoothDampConverges(Vector2(c.start), Vector2(c.target), c.smoothTime, c.maxSpeed, c.deltaTime,
                                  Vector2::SmoothDamp, vectorDistance);
        // In the third case the movement is along z alone, so here and in the flat run start and
        // target coincide and nothing may move.
        ExpectSmoothDampConverges(c.start.x, c.target.x, c.smoothTime, c.maxSpeed, c.deltaTime,
                                  Mathf::SmoothDamp, [](float a, float b) { return Mathf::Abs(a - b); });
    }
}

TEST(Vector, SmoothDampHoldsStillWithoutTimeAndStopsOnTarget) {
    // A paused game passes a zero delta: nothing moves and the velocity is kept, finite, for later.
    Vector3 velocity{1, 2, 3};
    // Working out a velocity as distance over time would be 0 / 0 here, and the NaN would stay in
    // the caller's velocity for every later frame.
    EXPECT_EQ(Vector3::SmoothDamp({1, 1, 1}, {1, 1, 1}, velocity, 0.3f, Mathf::Infinity, 0.0f),
              (Vector3{1, 1, 1}));
    EXPECT_EQ(velocity, (Vector3{1, 2, 3}));
    float speed = 0;
    EXPECT_EQ(Mathf::SmoothDamp(5, 5, speed, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(speed, 0.0f);
    // A clock gone backwards moves nothing either.
    Vector3 still{};
    // A negative time would otherwise push the value away from its target.
    EXPECT_EQ(Vector3::SmoothDamp({0, 0, 0}, {1, 0, 0}, still, 0.3f, Mathf::Infinity, -0.02f),
              Vector3::Zero());
    EXPECT_EQ(still, Vector3::Zero());
    // Thrown at the target fast enough to fly past it, it stops on it instead.
    Vector3 thrown{100, 0, 0};
    // At 100 units a second a frame of 0.1 s has about 10 units of travel in it, with the target 1
    // away. The result must be the target itself.
    EXPECT_EQ(Vector3::SmoothDamp({0, 0, 0}, {1, 0, 0}, thrown, 1.0f, Mathf::Infinity, 0.1f),
              (Vector3{1, 0, 0}));
    // The speed has to go as well, or the next frame would carry the value off the target again.
    EXPECT_EQ(thrown, Vector3::Zero());
    speed = 100;
    EXPECT_EQ(Mathf::SmoothDamp(0, 1, speed, 1.0f, Mathf::Infinity, 0.1f), 1.0f);
    EXPECT_EQ(speed, 0.0f);
}

TEST(Vector, SignedAngleSignFollowsTheAxis) {
    struct Case3 {
        Vector3 from, to, axis;
        float expected;
    };
    const Case3 cases3[] = {
        {Vector3::Forward(), Vector3::Right(), Vector3::Up(), 90},  // the way Euler(0, 90, 0) turns
        {Vector3::Right(), Vector3::Forward(), Vector3::Up(), -90},
        {Vector3::Right(), Vector3::Forward(), Vector3::Down(), 90},
        {Vector3::Forward(), Vector3::Down(), Vector3::Right(), 90},  // the way Euler(90, 0, 0) turns
        {Vector3::Forward(), {1, 0, -1}, Vector3::Up(), 135},
        {Vector3::Forward(), Vector3::Forward(), Vector3::Up(), 0},
        {Vector3::Forward(), {0, 0, 0}, Vector3::Up(), 0},
        {{1, 0, 0}, {1, 1e-4f, 0}, Vector3::Back(), -0.0057296f},  // tiny angles keep their size
    };
    for (const Case3& c : cases3) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " about " << c.axis);
        // The tolerance grows with the angle: about 0.009 for 90 degrees but 0.00001 for the tiny
        // one. A flat 0.009 would accept 0 in place of -0.0057.
        const float tolerance = 1e-5f + 1e-4f * Mathf::Abs(c.expected);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, tolerance);
        // Angle carries no sign and needs no axis, so it must equal the size of the signed result.
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), Mathf::Abs(c.expected), tolerance);
    }
    // Ties the sign to Quaternion: turning by yaw about up and then measuring must return that
    // yaw. The vector is neither of unit length nor on an axis.
    for (float yaw : {-170.0f, -45.0f, 10.0f, 179.0f}) {
        const Vector3 from{0.3f, 0, 1};
        EXPECT_NEAR(Vector3::SignedAngle(from, Quaternion::Euler(0, yaw, 0) * from, Vector3::Up()), yaw,
                    1e-3f);
    }

    struct Case2 {
        Vector2 from, to;
        float expected;
    };
    // In 2D a turn from right to up is positive. Exactly opposite directions read as +180, not
    // -180, and a zero vector gives 0.
    const Case2 cases2[] = {
        {Vector2::Right(), Vector2::Up(), 90},
        {Vector2::Up(), Vector2::Right(), -90},
        {{1, 0}, {1, 1}, 45},
        {{1, 0}, {-1, -1}, -135},
        {{2, 0}, {-3, 0}, 180},
        {{1, 0}, {0, 0}, 0},
    };
    for (const Case2& c : cases2) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.expected, 1e-3f);
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), Mathf::Abs(c.expected), 1e-3f);
    }
}

TEST(Vector, NormalizedAndEqualityUseTheirTolerances) {
    struct Case {
        Vector3 v;
        Vector3 expected;
    };
    // The second and third rows lie on either side of the length below which a vector counts as
    // zero: 1e-4 is still scaled up to unit length, 9e-6 becomes zero.
    const Case cases[] = {
        {{3, 4, 0}, {0.6f, 0.8f, 0}},
        {{0, 0, -1e-4f}, {0, 0, -1}},
        {{0, 9e-6f, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v);
        // Near's default of 1e-4 would let the third row pass with the vector returned unchanged,
        // since its length is 9e-6; 1e-6 does not.
        EXPECT_TRUE(Near(c.v.Normalized(), c.expected, 1e-6f));
        EXPECT_TRUE(Near(Vector2(c.v).Normalized(), Vector2(c.expected), 1e-6f));
    }
    // A difference of about 9e-6 is equal and one of 2e-5 is not. Floats near 3 are about 2.4e-7
    // apart, so both differences survive rounding.
    EXPECT_EQ((Vector3{1, 2, 3}), (Vector3{1, 2, 3.000009f}));
    EXPECT_NE((Vector3{1, 2, 3}), (Vector3{1, 2, 3.00002f}));
    EXPECT_EQ((Vector2{1, 2}), (Vector2{1.000005f, 2}));
    EXPECT_NE((Vector4{1, 2, 3, 4}), (Vector4{1, 2, 3, 4.0001f}));
}

TEST(Vector, ProjectionsAndTurnsKeepTheirGeometry) {
    // The direction need not be of unit length: the dot product 8 over the squared length 4 gives
    // 2, and 2 * {0, 2, 0} = {0, 4, 0}. The zero direction on the next line would divide by 0 and
    // must give zero.
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, Vector3::Zero()), Vector3::Zero()));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}));
    // The length is 50, so the vector is scaled by 5 / 50. In the next line a length of 5 is under
    // the limit and stays as it is.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 30, 40}, 5), {0, 3, 4}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 3, 4}, 10), {0, 3, 4}));

    // Slerp turns direction and blends length; opposite directions still get a half-turn.
    EXPECT_TRUE(Near(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f), Vector3{1, 0, 1}.Normalized() * 3));
    EXPECT_TRUE(Near(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 7), {0, 0, 4}));
    // Opposite directions leave the plane of the turn open, so the sign along z is not tested:
    // halfway need only be of unit length, square to the start and level.
    const Vector3 halfway = Vector3::Slerp(Vector3::Right(), Vector3::Left(), 0.5f);
    EXPECT_NEAR(halfway.Magnitude(), 1, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(halfway, Vector3::Right()), 0, 1e-5f);
    EXPECT_NEAR(halfway.y, 0, 1e-5f);

    // The turn limit is in radians, while Angle reports degrees: PI / 6 is 30. The last argument
    // limits the change of length separately, so 2 grows to 3 on its way to 4.
    const Vector3 turned = Vector3::RotateTowards({2, 0, 0}, {0, 0, 4}, Mathf::PI / 6, 1);
    EXPECT_NEAR(Vector3::Angle({2, 0, 0}, turned), 30, 1e-3f);
    EXPECT_NEAR(turned.Magnitude(), 3, 1e-5f);
    // Limits larger than the 90 degrees and 2 units still to go must land on the target and not
    // beyond it.
    EXPECT_TRUE(Near(Vector3::RotateTowards({2, 0, 0}, {0, 0, 4}, 10, 10), {0, 0, 4}));
}

}  // namespace
}  // namespace engine
