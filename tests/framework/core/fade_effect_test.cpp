// Fades to black and back: the closing call, scene-changing fades, one fade at a time.
#include "framework/core/fade_effect.h"

#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "tests/support/scene_fixture.h"

namespace {

// Receives the closing call of a fade. It notes real time, because game time stands still in the
// paused test.
class FadeListener : public engine::Behaviour {
    ENGINE_COMPONENT(FadeListener, engine::Behaviour)
public:
    int calls = 0;
    double calledAt = -1;
    void FadeOver() {
        ++calls;
        calledAt = engine::Time::realtimeSinceStartup;
    }
};
// The fade knows its method only as a string, so the name registered in Reflect must match the one
// passed to DoFade.
ENGINE_REGISTER(FadeListener)
void FadeListener::Reflect(engine::TypeBuilder<FadeListener>& t) { t.Method("FadeOver", &FadeListener::FadeOver); }

class FadeEffectTest : public testing_support::SceneFixture {
protected:
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->Name(); }
    // Reads through FadeEffect::single, so call it only while a fade is running.
    float CoverAlpha() { return FadeEffect::single->fader->color.a; }
};

TEST_F(FadeEffectTest, DoFade_CallsItsMethodOnceTheScreenIsClearEvenWhilePaused) {
    LoadScene("ingame");
    engine::Time::timeScale = 0;
    auto* listener = Create("Rule")->AddComponent<FadeListener>();
    double start = engine::Time::realtimeSinceStartup;
    // The timeline is 0.5 s to black, 0.5 s held and 0.5 s back, so the call is due at 1.5 s. The
    // checks fall at 0.55 s (full black), 1.05 s (just past the hold, alpha about 0.9) and 1.55 s
    // (called).
    FadeEffect::DoFade(0.5f, listener->gameObject, "FadeOver", 0.5f);
    ASSERT_NE(FadeEffect::single, nullptr);
    StepSeconds(0.55);
    EXPECT_NEAR(CoverAlpha(), 1.0f, 1e-4);
    StepSeconds(0.5);
    EXPECT_NEAR(CoverAlpha(), 0.9f, 0.05f);  // fading back
    EXPECT_EQ(listener->calls, 0);
    StepSeconds(0.5);
    EXPECT_EQ(listener->calls, 1);
    EXPECT_NEAR(listener->calledAt - start, 1.5, 0.05);
    // One more frame lets the finished fade and its canvas go away.
    Step();
    EXPECT_EQ(FadeEffect::single, nullptr);
    EXPECT_EQ(engine::GameObject::Find("FadeCanvas"), nullptr);
}

TEST_F(FadeEffectTest, DoFade_TargetGoneAtBlack_FadesBackWithoutACall) {
    LoadScene("ingame");
    auto* listener = Create("Rule")->AddComponent<FadeListener>();
    FadeEffect::DoFade(0.3f, listener->gameObject, "FadeOver", 0.1f);
    // At 0.35 s the screen is black: the fade in ends at 0.3 s and the hold at 0.4 s. The target
    // is destroyed in that window, and the fade still has to finish by 0.7 s.
    StepSeconds(0.35);
    engine::Destroy(listener->gameObject);
    StepSeconds(0.5);
    EXPECT_EQ(FadeEffect::single, nullptr);
    // A missing target is passed over silently, unlike a missing method, which is logged.
    EXPECT_FALSE(Logged().Contains("FadeOver"));
}

TEST_F(FadeEffectTest, SecondFadeWhileOneRuns_IsDropped) {
    LoadScene("ingame");
    auto* listener = Create("Rule")->AddComponent<FadeListener>();
    FadeEffect::DoFade(0.2f, listener->gameObject, "FadeOver", 0);
    // Keeps the running fade for comparison: both later requests, a plain fade and a scene change,
    // must leave this same object in place.
    FadeEffect* first = FadeEffect::single.Get();
    FadeEffect::DoFade(0.2f, listener->gameObject, "FadeOver", 0);
    FadeEffect::DoChangeScene("Garage", 0.2f, 0);
    EXPECT_EQ(FadeEffect::single.Get(), first);
    // The first fade needs 0.4 s in all. One call and an unchanged scene show that the dropped
    // requests were not queued for later.
    StepSeconds(0.6);
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(ActiveScene(), "ingame");
}

TEST_F(FadeEffectTest, DoChangeScene_OpensAtFullBlackAndBackLastSceneReturns) {
    LoadScene("ingame");
    FadeEffect::DoChangeScene("Garage", 0.5f, 0.2f);
    // The name is stored when the fade is requested, while the old scene is still open, and not
    // when the new one loads.
    EXPECT_EQ(FadeEffect::LastSceneName, "ingame");
    StepSeconds(0.45);
    EXPECT_EQ(ActiveScene(), "ingame");
    StepSeconds(0.1);
    EXPECT_EQ(ActiveScene(), "Garage");
    ASSERT_NE(FadeEffect::single, nullptr);  // the fade survives the load it made
    // The whole fade lasts 0.5 + 0.2 + 0.5 = 1.2 s, and 1.25 s have passed after this step.
    StepSeconds(0.7);
    EXPECT_EQ(FadeEffect::single, nullptr);

    FadeEffect::BackLastScene(0.2f, 0);
    // Going back also counts as a change, so the remembered scene is now Garage and a further call
    // would return there.
    EXPECT_EQ(FadeEffect::LastSceneName, "Garage");
    StepSeconds(0.5);
    EXPECT_EQ(ActiveScene(), "ingame");
}

TEST_F(FadeEffectTest, MethodMissingOnTheTarget_IsReported) {
    LoadScene("ingame");
    auto* target = Create("Plain");
    FadeEffect::DoFade(0.1f, target, "NoSuchMethod", 0);
    // The fade takes 0.2 s in all, so the attempted call has been made by now.
    StepSeconds(0.3);
    EXPECT_TRUE(Logged().Contains("NoSuchMethod"));
}

}  // namespace
