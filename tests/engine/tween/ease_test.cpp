// Easing kinds of both tween libraries at points whose values are known.
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/tween/light_ease.h"

using namespace engine;

namespace {

// Checks the curves of two easing libraries at points that can be worked out by hand, and the
// conversion of stored numbers to easing kinds. EvaluateEase takes a kind, a time from 0 to 1 and
// up to two shape parameters, whose meaning depends on the kind. The light library has its own
// numbering and its own fallback, so a number must go through the converter of the library it
// belongs to. Unknown numbers are logged and replaced by a default instead of failing.
TEST(Ease, Ease_KnownValues) {
    struct Case {
        Ease kind;
        float t;
        float expected;
    };
    // In-out kinds are sampled away from the middle, where symmetry would give 0.5 for any of
    // them. InOutQuad shows both halves: 2 * 0.25 * 0.25 = 0.125 and, mirrored, 1 - 0.125 = 0.875.
    // InBack is negative at the half because it first pulls back behind the start.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::Unset, 0.5f, 0.75f},  // the default is OutQuad
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EvaluateEase(c.kind, c.t), c.expected, 1e-5f)
            << "kind " << static_cast<int>(c.kind) << " at " << c.t;
}

TEST(Ease, Ease_ElasticWithUnitAmplitude) {
    // Amplitude 1 and period 0.3 shift the sine by a quarter period, 0.075. At 0.5 that leaves
    // 0.425 / 0.3 = 1.4167 turns, whose sine is 0.5, and the decay is 2^-5, so the result is 1 +
    // 0.03125 * 0.5 = 1.015625. InElastic is the mirror image, 1 - 1.015625.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.5f, 1, 0.3f), 1.015625f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::InElastic, 0.5f, 1, 0.3f), -0.015625f, 1e-5f);
    // A period of 0 must still give a finite result, so it cannot be used as a divisor as it
    // stands. The middle of an in-out curve is 0.5 by symmetry.
    EXPECT_NEAR(EvaluateEase(Ease::InOutElastic, 0.5f, 1, 0), 0.5f, 1e-5f);
}

TEST(Ease, Ease_EveryKindStartsAtZeroAndEndsAtOne) {
    // Numbers 1 to 35 run up to InOutFlash; 0 is Unset and is left out. A kind added after 35
    // needs this bound raised to be covered.
    for (int number = 1; number <= 35; ++number) {
        Ease kind = static_cast<Ease>(number);
        // Other kinds read the same argument in their own way, as amplitude for the elastic ones,
        // and must still meet both ends exactly. With an even count the flash kinds would end on
        // 0, as the next test shows.
        float flashes = 3;  // an odd number of flashes ends on the end value
        EXPECT_NEAR(EvaluateEase(kind, 0, flashes), 0, 1e-6f) << number;
        EXPECT_NEAR(EvaluateEase(kind, 1, flashes), 1, 1e-6f) << number;
        EXPECT_NEAR(EvaluateEase(kind, -2, flashes), 0, 1e-6f) << number << " clamps below 0";
        EXPECT_NEAR(EvaluateEase(kind, 5, flashes), 1, 1e-6f) << number << " clamps above 1";
    }
}

TEST(Ease, Ease_FlashGoesThereAndBackPerFlash) {
    // Two flashes: up to the end value at the middle and back to the start.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.25f, 2), 0.5f, 1e-6f);
    // Each flash is one swing in one direction, so two flashes take half the time each: up by 0.5,
    // down by 1.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 2), 1, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1, 2), 0, 1e-6f);
    // The swing is half done at 0.25. InFlash squares that to 0.25, and OutFlash gives 1 - 0.5 *
    // 0.5 = 0.75.
    EXPECT_NEAR(EvaluateEase(Ease::InFlash, 0.25f, 2), 0.25f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::OutFlash, 0.25f, 2), 0.75f, 1e-6f);
    // Damping toward the end shrinks the later swings.
    EXPECT_LT(EvaluateEase(Ease::Flash, 0.875f, 4, 1), EvaluateEase(Ease::Flash, 0.125f, 4, 1));
    // With four flashes each lasts 0.25, so 0.125 is the middle of the first rise and 0.875 the
    // middle of the last fall. Without damping both are 0.5, which makes the comparison above a
    // test of the damping alone.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.875f, 4, 0), EvaluateEase(Ease::Flash, 0.125f, 4, 0), 1e-6f);
}

TEST(Ease, EaseFromNumber_KnownNumbersMapAndOthersFallBack) {
    LogCapture log;
    EXPECT_EQ(EaseFromNumber(6), Ease::OutQuad);
    EXPECT_EQ(EaseFromNumber(35), Ease::InOutFlash);
    EXPECT_EQ(EaseFromNumber(0), Ease::Unset);
    // The number 0 is a known one and maps to Unset silently. 36 and -1 give the same kind, so the
    // log is what tells a bad number from an unset one.
    EXPECT_FALSE(log.Contains("easing number"));
    EXPECT_EQ(EaseFromNumber(36), Ease::Unset);
    EXPECT_EQ(EaseFromNumber(-1), Ease::Unset);
    EXPECT_EQ(log.Count("Unknown easing number"), 2);
}

TEST(LightEase, LightEase_OwnNumberingAndCurves) {
    struct Case {
        int number;
        float t;
        float expected;
    };
    // The numbers are the light library's own: out-quad is 2 here but 6 in the main library. The
    // rows at time 1 matter because shake and punch end on 0, so code using them must not expect
    // to arrive at the end value.
    const Case cases[] = {
        {0, 0.5f, 0.5f},         // none: linear
        {1, 0.3f, 0.3f},         // linear
        {2, 0.5f, 0.75f},        // out-quad comes before in-quad here
        {3, 0.5f, 0.25f},        // in-quad
        {14, 0.5f, 0.2928932f},  // in-sine
        {24, 0.5f, 0.765625f},   // out-bounce
        {27, 0.5f, 1.0876975f},  // out-back
        {32, 1, 1},              // spring settles on the end
        {33, 1, 0},              // shake comes back to the start
        {34, 1, 0},              // punch comes back to the start
        {37, 0.4f, 0.4f},        // a repetition kind eases linearly
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EvaluateLightEase(LightEaseFromNumber(c.number), c.t), c.expected, 1e-5f) << c.number;
    EXPECT_GT(EvaluateLightEase(LightEase::Spring, 0.5f), 1.0f) << "spring overshoots";
    EXPECT_GT(EvaluateLightEase(LightEase::Punch, 0.1f), 0.9f) << "punch pushes out early";
    EXPECT_LT(EvaluateLightEase(LightEase::Shake, 0.25f), 0.0f) << "shake swings to both sides";

    LogCapture log;
    // An unknown number falls back to Linear here, not to Unset as in the main library.
    EXPECT_EQ(LightEaseFromNumber(39), LightEase::Linear);
    EXPECT_TRUE(log.Contains("Unknown light tween easing number 39"));
}

}  // namespace
