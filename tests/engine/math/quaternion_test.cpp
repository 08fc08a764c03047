/*
 * Checks quaternion building, reading back, interpolation and stepping against rotations that can
 * be worked out by hand. Most tests run a table of cases through one loop, with SCOPED_TRACE
 * naming the row that failed. Results are compared by what they do to a vector (Near) or as
 * rotations (SameRotation), because a quaternion and its negation turn things the same way. The
 * expected values assume a left-handed space with x right, y up and z forward.
 */
#include "engine/math/quaternion.h"

#include "engine/math/mathf.h"
#include "tests/engine/math/near.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using mathtest::Near;
using mathtest::SameRotation;

// Take {90, 90, 0} on forward: pitch first sends it to down, and yaw leaves down alone. Yaw first
// would send it to right, which pitch about the x axis would not move.
TEST(Quaternion, EulerTurnsRollThenPitchThenYaw) {
    // The mixed rows tell the composition order apart: any other order sends the vector elsewhere.
    struct Case {
        Vector3 degrees;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 90, 90}, Vector3::Up(), Vector3::Forward()},
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        {{0, 450, 0}, Vector3::Forward(), Vector3::Right()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.degrees << " * " << c.input);
        EXPECT_TRUE(Near(Quaternion::Euler(c.degrees) * c.input, c.expected));
    }
    const Vector3 any{25, -140, 70};
    // In a product the rightmost factor acts on the vector first, so this spells out roll about z,
    // then pitch about x, then yaw about y. The uneven angles leave no axis lined up by chance.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(any), Quaternion::AngleAxis(any.y, Vector3::Up()) *
                                                         Quaternion::AngleAxis(any.x, Vector3::Right()) *
                                                         Quaternion::AngleAxis(any.z, Vector3::Forward())));
}

TEST(Quaternion, EulerAnglesInvertEulerWithinZeroTo360) {
    struct Case {
        Vector3 degrees;
        Vector3 expected;  // what EulerAngles reads back
    };
    // Angles wrap by whole turns: {370, 725, -365} becomes 370 - 360 = 10, 725 - 720 = 5 and -365
    // + 720 = 355. In the straight rows roll folds into yaw with a sign that depends on the pitch:
    // 45 - 30 = 15 at pitch 90, but 45 + 30 = 75 at pitch -90.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 180, 270}, {45, 180, 270}},
        {{370, 725, -365}, {10, 5, 355}},
        {{-89, 300, 1}, {271, 300, 1}},
        // Pitch past 90 is read back as the equivalent pitch below 90 with yaw and roll turned round.
        {{100, 0, 0}, {80, 180, 180}},
        // Straight up or down, yaw and roll are one turn: it all goes to yaw.
        {{90, 45, 30}, {90, 15, 0}},
        {{-90, 45, 30}, {270, 75, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.degrees);
        const Quaternion q = Quaternion::Euler(c.degrees);
        const Vector3 angles = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            // The range needs its own checks, because DeltaAngle below ignores whole turns and
            // would accept -10 for 350. It is used there so that 359.99 still counts as close to
            // 0.
            EXPECT_GE(angles[i], 0.0f);
            EXPECT_LT(angles[i], 360.0f);
            EXPECT_NEAR(Mathf::DeltaAngle(angles[i], c.expected[i]), 0.0f, 0.05f)
                << "axis " << i << " " << angles;
        }
        // The angles may differ from the ones put in, as 100 pitch reads back as {80, 180, 180},
        // but they have to rebuild the same rotation.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q));
    }
}

TEST(Quaternion, LookRotationPointsForwardWithUpAsCloseAsPossible) {
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    // Directions of other lengths, such as {3, 3, 3} and an up of {0, 2, 0}, are included because
    // only their direction may matter. Several ups are not perpendicular to forward.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}},     {{1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}},
        {{3, 3, 3}, {0, 1, 0}},     {{0, 0, 1}, {1, 0, 0}}, {{0.2f, -5, 1}, {0, 2, 0}},
        {{-1, 0.5f, 2}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "forward " << c.forward << " up " << c.up);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        const Vector3 forward = q * Vector3::Forward();
        const Vector3 up = q * Vector3::Up();
        EXPECT_TRUE(Near(forward, c.forward.Normalized()));
        // Forward is met exactly and up gives way: the part of c.up along forward is removed, and
        // what remains is the direction the rotated up must take.
        EXPECT_TRUE(Near(up, Vector3::ProjectOnPlane(c.up, forward).Normalized()));
        // Left-handed: right = up x forward.
        EXPECT_TRUE(Near(q * Vector3::Right(), Vector3::Cross(up, forward)));
    }
    // The up argument is left out here, so this also pins the default to one that gives a plain 90
    // degree yaw.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Forward(), Vector3::Right()),
                             Quaternion::Euler(0, 0, -90)));
}

TEST(Quaternion, LookRotationSurvivesDegenerateDirections) {
    // Looking along up has no unique roll, but forward must still be met by a unit rotation.
    for (Vector3 forward : {Vector3::Up(), Vector3::Down(), Vector3{0, 7, 0}}) {
        const Quaternion q = Quaternion::LookRotation(forward, Vector3::Up());
        // Near would not show a quaternion that is slightly off unit length as such, so the length
        // is checked directly; Dot(q, q) is its square.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * Vector3::Forward(), forward.Normalized()));
    }
    // A zero direction gives nothing to look along, and the answer is no rotation rather than NaN.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));
}

// From yaw 10 to yaw 350 the short way is 20 degrees through 0, so halfway is the identity and a
// quarter of the way is 10 - 5 = 5. The long way round would give yaw 180 at the half.
TEST(Quaternion, InterpolationsTakeShorterArcAndClamp) {
    const Quaternion yaw10 = Quaternion::Euler(0, 10, 0);
    const Quaternion yaw350 = Quaternion::Euler(0, 350, 0);
    // With one input negated the four-component dot product changes sign, so this pair and the
    // plain one cannot both be blended along the short arc unless the sign is handled.
    const Quaternion yaw350Flipped{-yaw350.x, -yaw350.y, -yaw350.z, -yaw350.w};  // same rotation, other sign
    const Quaternion yaw40 = Quaternion::Euler(0, 40, 0);
    using Interpolate = Quaternion (*)(Quaternion, Quaternion, float);
    // The function is held as a pointer so that Slerp, SlerpUnclamped and Lerp share one loop.
    // Clamped rows stop at an end, while unclamped t = 2 on 40 degrees gives 80 and t = -0.5 gives
    // -20.
    struct Case {
        const char* name;
        Interpolate interpolate;
        Quaternion a, b;
        float t;
        Quaternion expected;
    };
    const Case cases[] = {
        {"Slerp", Quaternion::Slerp, yaw10, yaw350, 0.5f, Quaternion::Identity()},
        {"Slerp", Quaternion::Slerp, yaw10, yaw350Flipped, 0.5f, Quaternion::Identity()},
        {"Slerp", Quaternion::Slerp, yaw10, yaw350, 0.25f, Quaternion::Euler(0, 5, 0)},
        {"Slerp", Quaternion::Slerp, Quaternion::Identity(), yaw40, 2.0f, yaw40},
        {"Slerp", Quaternion::Slerp, Quaternion::Identity(), yaw40, -1.0f, Quaternion::Identity()},
        {"SlerpUnclamped", Quaternion::SlerpUnclamped, Quaternion::Identity(), yaw40, 2.0f,
         Quaternion::Euler(0, 80, 0)},
        {"SlerpUnclamped", Quaternion::SlerpUnclamped, Quaternion::Identity(), yaw40, -0.5f,
         Quaternion::Euler(0, -20, 0)},
        {"Lerp", Quaternion::Lerp, yaw10, yaw350, 0.5f, Quaternion::Identity()},
        {"Lerp", Quaternion::Lerp, yaw10, yaw350Flipped, 0.5f, Quaternion::Identity()},
        {"Lerp", Quaternion::Lerp, Quaternion::Identity(), yaw40, 3.0f, yaw40},
        {"Lerp", Quaternion::Lerp, Quaternion::Identity(), yaw40, -3.0f, Quaternion::Identity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " t=" << c.t);
        const Quaternion result = c.interpolate(c.a, c.b, c.t);
        // SameRotation normalises its arguments and would hide a blend left short of unit length,
        // so that is checked here.
        EXPECT_NEAR(Quaternion::Dot(result, result), 1.0f, 1e-5f);
        EXPECT_TRUE(SameRotation(result, c.expected));
    }
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheLimit) {
    const Quaternion target = Quaternion::Euler(30, 120, 0);
    Quaternion current = Quaternion::Identity();
    float previous = Quaternion::Angle(current, target);
    int steps = 0;
    // The cap of 100 ends the loop if the target is never reached; the step count at the end then
    // fails instead of the test hanging.
    while (current != target && steps < 100) {
        current = Quaternion::RotateTowards(current, target, 7.0f);
        const float remaining = Quaternion::Angle(current, target);
        EXPECT_LE(remaining, previous);
        // A full step closes the gap by 7 degrees, and the last one by whatever was left, without
        // passing the target.
        EXPECT_NEAR(previous - remaining, Mathf::Min(7.0f, previous), 0.05f);
        previous = remaining;
        ++steps;
    }
    EXPECT_TRUE(SameRotation(current, target));
    // The whole turn is about 122.2 degrees, so 122.2 / 7 = 17.5 rounds up to 18 steps, the last
    // of them about 3.2 degrees.
    EXPECT_EQ(steps, Mathf::CeilToInt(Quaternion::Angle(Quaternion::Identity(), target) / 7.0f));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
    struct Case {
        Vector3 from, to;
    };
    // Lengths differ on purpose, since only direction counts. The two opposite pairs are the hard
    // rows: their cross product is zero and gives no axis to turn about.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}},    {{0, 0, 2}, {0, 0, 5}},  {{0, 0, 1}, {0, 0, -1}},
        {{1, 2, 3}, {-1, -2, -3}}, {{1, 1, 0}, {0, -3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_TRUE(Near(Quaternion::FromToRotation(c.from, c.to) * c.from.Normalized(), c.to.Normalized()));
    }
    // Turned right round, a horizontal direction turns about up and keeps the world's up.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Forward(), {0, 0, -3}) * Vector3::Up(), Vector3::Up()));
    // A zero vector has no direction to turn from, so the result is the identity.
    EXPECT_TRUE(
        SameRotation(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity()));
}

TEST(Quaternion, AngleAxisInverseAndEqualityAgree) {
    struct Case {
        float degrees;
        Vector3 axis;
    };
    // The 250 degree row goes past a half-turn: ToAngleAxis must give back 250 about the same
    // axis, not 110 about the opposite one. Axes need not be of unit length and come back
    // normalised.
    const Case cases[] = {{30, {0, 1, 0}}, {170, {1, 1, 0}}, {90, {0, 0, -2}}, {250, {1, -2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " about " << c.axis);
        const Quaternion q = Quaternion::AngleAxis(c.degrees, c.axis);
        float degrees = 0;
        Vector3 axis;
        q.ToAngleAxis(degrees, axis);
        EXPECT_NEAR(degrees, c.degrees, 1e-3f);
        EXPECT_TRUE(Near(axis, c.axis.Normalized()));
        EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
        // Equality means the same rotation, so the negated quaternion is equal, while the next
        // line shows that half a degree is enough to make two differ.
        EXPECT_EQ(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));
        EXPECT_NE(q, q * Quaternion::AngleAxis(0.5f, Vector3::Up()));
        // Angle measures the shorter way round, so 250 degrees from the identity reads as 360 -
        // 250 = 110.
        EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Identity()),
                    c.degrees > 180 ? 360 - c.degrees : c.degrees, 1e-2f);
    }
}

}  // namespace
}  // namespace engine
