/*
 * Checks the scalar helpers: angles, rounding, wrapping, blending and noise. Many tests are tables
 * with hand-worked results; the ones for stepping, damping and noise run a function over many
 * inputs and check rules that must hold throughout, such as never overshooting or staying within
 * 0..1. Angle results are compared through DeltaAngle where they may differ by whole turns.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

TEST(Mathf, AnglesTakeTheShorterArc) {
    struct Case {
        float a, b;
        float delta;    // DeltaAngle(a, b), in (-180, 180]
        float halfway;  // LerpAngle(a, b, 0.5), up to whole turns
    };
    // From 0 to 190 the short way is -170, so halfway is -85, the same as 275. A half turn is
    // reported as +180 whichever way it is asked, and extra turns drop out: -725 to 5 is 730,
    // which leaves 10.
    const Case cases[] = {
        {350, 10, 20, 0},   {10, 350, -20, 0},  {0, 190, -170, 275}, {-30, 30, 60, 0}, {0, 180, 180, 90},
        {180, 0, 180, 270}, {0, -180, 180, 90}, {720, 0, 0, 0},      {-725, 5, 10, 0}, {90, 90, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
        const float delta = Mathf::DeltaAngle(c.a, c.b);
        EXPECT_NEAR(delta, c.delta, 1e-3f);
        EXPECT_GT(delta, -180.0f);
        EXPECT_LE(delta, 180.0f);
        // Halfway from 350 to 10 may come out as 360 where the table says 0, so the two are
        // compared as angles.
        EXPECT_NEAR(Mathf::DeltaAngle(Mathf::LerpAngle(c.a, c.b, 0.5f), c.halfway), 0.0f, 1e-3f);
        // The factor is clamped to 1, and the result is not wrapped: 350 towards 10 ends at 370.
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, 7.0f), c.a + c.delta, 1e-3f);
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, -7.0f), c.a, 1e-3f);
    }
}

TEST(Mathf, MoveTowardsAngleCrossesZeroTheShortWay) {
    struct Case {
        float current, target, step;
    };
    const Case cases[] = {{350, 10, 5}, {10, 350, 3}, {-170, 170, 7}, {0, 180, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " by " << c.step);
        float angle = c.current;
        float remaining = Mathf::Abs(Mathf::DeltaAngle(angle, c.target));
        int steps = 0;
        // The last step must land exactly on the target for the loop to end by itself; the cap of
        // 100 keeps a failure from hanging the run.
        while (remaining > 0 && steps < 100) {
            angle = Mathf::MoveTowardsAngle(angle, c.target, c.step);
            const float next = Mathf::Abs(Mathf::DeltaAngle(angle, c.target));
            // Each step closes the full step or whatever is left. From 10 to 350 by 3 that is six
            // steps of 3 and one of 2.
            EXPECT_NEAR(remaining - next, Mathf::Min(c.step, remaining), 1e-3f);
            remaining = next;
            ++steps;
        }
        EXPECT_NEAR(Mathf::DeltaAngle(angle, c.target), 0.0f, 1e-4f);
        // The extra step leaves room for a rounding remainder after the last full one.
        EXPECT_LE(steps, Mathf::CeilToInt(Mathf::Abs(Mathf::DeltaAngle(c.current, c.target)) / c.step) + 1);
    }
}

TEST(Mathf, SmoothDampAngleTurnsThroughZeroNotTheLongWay) {
    float angle = 350;
    float speed = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // speed is passed by reference and carries the motion from frame to frame, so it must
        // outlive the loop body. The 300 frames make 5 seconds, 25 times the smoothing time.
        const float next = Mathf::SmoothDampAngle(angle, 10, speed, 0.2f, Mathf::Infinity, 1 / 60.0f);
        ASSERT_GE(next, angle) << "turned back at frame " << frame;
        // The angle is not wrapped on the way, so the target 10 is approached as 370.
        ASSERT_LE(next, 370.0f) << "passed the target at frame " << frame;
        angle = next;
    }
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10), 0.0f, 1e-3f);
}

TEST(Mathf, RoundingSendsHalvesToEvenAndSaturates) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // 0.5 goes to 0 but 1.5 and 2.5 both go to 2. 0.49999997 is the float just below a half:
    // adding 0.5 and flooring would give 1, because the sum rounds up to 1. Values beyond int stop
    // at its limits and NaN gives 0, since a plain cast of either is undefined in C++.
    const Case cases[] = {
        {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},
        {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1},
        {-2.5f, -2, -3, -2},
        {2.6f, 3, 2, 3},
        {-2.4f, -2, -3, -2},
        {0.49999997f, 0, 0, 1},
        {7, 7, 7, 7},
        {1e20f, INT_MAX, INT_MAX, INT_MAX},
        {-1e20f, INT_MIN, INT_MIN, INT_MIN},
        {NAN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
        // The float version is compared only where the int one has not saturated, and NaN would
        // not even equal itself.
        if (std::isfinite(c.value) && Mathf::Abs(c.value) < 1e9f) {
            EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.round));
        }
    }
}

TEST(Mathf, RepeatPingPongAndInverseLerpStayInRange) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat stays below the length, so 3 of 3 gives 0, while PingPong reaches it and turns: 4 of
    // 3 comes back to 2. Negative input wraps upwards, -1 to 2, and a length of 0 gives 0.
    const Case cases[] = {
        {0, 3, 0, 0},  {1, 3, 1, 1},  {3, 3, 0, 3},          {4, 3, 1, 2},    {7, 3, 1, 1},
        {-1, 3, 2, 1}, {-4, 3, 2, 2}, {5.5f, 2, 1.5f, 1.5f}, {2.5f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " length=" << c.length);
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f);
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f);
    }
    // An empty range would divide by zero; it gives 0 for any value. A descending range works too:
    // 2.5 lies three quarters of the way from 10 to 0.
    EXPECT_EQ(Mathf::InverseLerp(4, 4, 4), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(4, 4, 9), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 0, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 20), 1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 0.5f), 3);
    // The curve is t * t * (3 - 2t), and at 0.25 that is 0.0625 * 2.5 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 0.25f), 2 + 2 * 0.15625f);
    EXPECT_EQ(Mathf::SmoothStep(2, 4, 9), 4.0f);
}

TEST(Mathf, SignAndApproximately) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    // The tolerance grows with the values: half a unit passes at a million, while a ten-thousandth
    // fails at 1 and a millionth fails beside 0.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

TEST(Mathf, PerlinNoiseIsRepeatableSmoothAndWithinZeroToOne) {
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            // The samples start at a negative x, and their odd spacing places them all over the
            // lattice cells, with y running from 12.9 up.
            const float x = -37.3f + i * 0.173f;
            const float y = 12.9f + j * 0.211f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            // A small step moves the value only a little: no seams at lattice lines.
            ASSERT_LT(Mathf::Abs(Mathf::PerlinNoise(x + 0.01f, y) - n), 0.03f) << x << ", " << y;
            ASSERT_LT(Mathf::Abs(Mathf::PerlinNoise(x, y + 0.01f) - n), 0.03f) << x << ", " << y;
            lowest = Mathf::Min(lowest, n);
            highest = Mathf::Max(highest, n);
        }
    }
    // Smooth across lattice lines too: the slope does not jump there (a straight blend would kink).
    for (int cell = -20; cell < 20; ++cell) {
        for (int j = 0; j < 40; ++j) {
            const float h = 0.01f;
            const float x = static_cast<float>(cell);
            const float y = -7.3f + j * 0.37f;
            // This second difference is about h * h times the curvature, so around 0.0001 where
            // the noise is smooth. A jump in slope of s would add h * s, and one of 0.1 already
            // reaches the limit.
            const float across =
                Mathf::PerlinNoise(x + h, y) - 2 * Mathf::PerlinNoise(x, y) + Mathf::PerlinNoise(x - h, y);
            // The same with the arguments swapped, for the lattice lines in y.
            const float along =
                Mathf::PerlinNoise(y, x + h) - 2 * Mathf::PerlinNoise(y, x) + Mathf::PerlinNoise(y, x - h);
            ASSERT_LT(Mathf::Abs(across), 1e-3f) << x << ", " << y;
            ASSERT_LT(Mathf::Abs(along), 1e-3f) << y << ", " << x;
        }
    }
    // It varies over most of its range rather than hovering near one value.
    EXPECT_LT(lowest, 0.2f);
    EXPECT_GT(highest, 0.8f);
    for (float far : {1e6f, -1e6f, 3e38f, -3e38f, INFINITY, NAN}) {
        // Such coordinates do not fit an int, and infinity minus itself is NaN. A NaN result would
        // fail both comparisons below.
        const float n = Mathf::PerlinNoise(far + 0.5f, 0.25f);
        EXPECT_GE(n, 0.0f) << far;
        EXPECT_LE(n, 1.0f) << far;
    }
}

}  // namespace
}  // namespace engine
