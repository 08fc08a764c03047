// The flip-book animation: frame order, cycles, stops, frame callbacks and its time mode (game
// time, real time while frozen).
#include "framework/ui/ui_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/time_manager.h"
#include "tests/support/scene_fixture.h"

namespace {

// Steps a sprite animation through engine frames and compares the sprite in its image, its
// counters and its callbacks with the expected run. The fixture builds each animation on an
// inactive object, so its settings are in place before activation, and owns the sprites that Shown
// looks up. Record steps until doPlay drops, so a case starts the animation first. This probe
// counts calls that reach it by method name.
class UiAnimationMessageProbe : public engine::Behaviour {
    ENGINE_COMPONENT(UiAnimationMessageProbe, engine::Behaviour)
public:
    int calls = 0;
    void Ring() { ++calls; }
};

}  // namespace

ENGINE_REGISTER(UiAnimationMessageProbe)
void UiAnimationMessageProbe::Reflect(engine::TypeBuilder<UiAnimationMessageProbe>& t) {
    // InvokeRealTime finds the method by this string, so it must match the name used in the calls.
    t.Method("Ring", &UiAnimationMessageProbe::Ring);
}

namespace {

// Slightly longer than a frame of the animation, so that every engine frame advances one.
constexpr double kFrame = 0.06;

class UiAnimationTest : public testing_support::SceneFixture {
protected:
    UiAnimation* MakeAnimation(int frames, int loop, bool autoPlay = false) {
        auto* object = Create("Flipbook");
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        image = object->AddComponent<engine::Image>();
        auto* anim = object->AddComponent<UiAnimation>();
        for (int i = 0; i < frames; ++i) {
            // Each frame gets its own width, 10 for the first and 11 for the second, so a resize
            // of the image can be told from its size.
            auto sprite = engine::Sprite::FromTexture(std::make_unique<engine::Texture2D>(10 + i, 20));
            sprite->SetName("frame" + std::to_string(i));
            anim->lSprites.emplace_back(sprite.get());
            // Moving the pointer does not move the sprite, so the address given to the animation
            // stays valid as long as this vector holds it.
            sprites.push_back(std::move(sprite));
        }
        anim->loop = loop;
        anim->aotoPlay = autoPlay;
        // Activated last, so that whatever runs on activation finds the frames, the loop count and
        // the auto play flag set.
        object->SetActive(true);
        return anim;
    }
    // Index of the sprite in the image, -1 when none.
    int Shown() {
        for (size_t i = 0; i < sprites.size(); ++i)
            if (image->sprite.Get() == sprites[i].get()) return static_cast<int>(i);
        return -1;
    }
    // Steps until the animation stops (at most `limit` frames), recording each frame shown.
    std::vector<int> Record(UiAnimation* anim, int limit = 200) {
        // Starting shows frame 0 at once, so it is recorded before the first step.
        std::vector<int> shown{Shown()};
        for (int i = 0; i < limit && anim->doPlay; ++i) {
            Step(1, kFrame);
            // The step that stops the animation leaves the last sprite in the image. Recording it
            // would list that frame twice.
            if (anim->doPlay) shown.push_back(Shown());
        }
        return shown;
    }

    // Belongs to the animation made last, so Shown says nothing about earlier ones.
    engine::Image* image = nullptr;
    // Cleared before a case makes another animation, so that Shown's indexes start at 0 again.
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
};

TEST_F(UiAnimationTest, UiAnimation_PlaysItsFramesForLoopPlusOneCyclesThenStops) {
    struct Case {
        int loop;
        int cycles;
    };
    // The count excludes the first pass: loop 2 plays frames 0 to 9 three times, 30 entries in
    // all.
    for (const Case c : {Case{0, 1}, Case{2, 3}}) {
        sprites.clear();
        UiAnimation* anim = MakeAnimation(10, c.loop);
        int finished = 0;
        anim->finishAction = [&] { ++finished; };
        anim->StartPlay();
        std::vector<int> shown = Record(anim);
        std::vector<int> expected;
        for (int cycle = 0; cycle < c.cycles; ++cycle)
            for (int f = 0; f < 10; ++f) expected.push_back(f);
        EXPECT_EQ(shown, expected) << "loop " << c.loop;
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(image->Enabled());  // hidden at the stop by default
        EXPECT_EQ(anim->curFrame, 10);   // one past the last frame
        EXPECT_EQ(anim->_loop, c.loop);
    }
}

TEST_F(UiAnimationTest, UiAnimation_StartAfterAStop_NewCycleOrAnImmediateStopWithLoopZero) {
    UiAnimation* once = MakeAnimation(3, 0);
    int finished = 0;
    once->finishAction = [&] { ++finished; };
    once->StartPlay();
    Record(once);
    // With loop 0 a second start stops at once, yet still runs finishAction, which brings the
    // count to two.
    once->StartPlay();
    EXPECT_FALSE(once->doPlay);
    EXPECT_EQ(finished, 2);

    sprites.clear();
    UiAnimation* looping = MakeAnimation(3, 1);
    looping->StartPlay();
    Record(looping);
    // With loop 1 the same restart begins a new cycle at frame 0.
    looping->StartPlay();
    EXPECT_TRUE(looping->doPlay);
    EXPECT_EQ(Shown(), 0);

    // PlayOnce gets the animation going again where StartPlay stopped at once.
    once->PlayOnce(nullptr, true);
    EXPECT_TRUE(once->doPlay);
    EXPECT_EQ(once->curFrame, 0);
}

TEST_F(UiAnimationTest, UiAnimation_PlayOnceKeepsOrHidesTheLastFrame) {
    // The flag decides only whether the image stays enabled. The last sprite remains set either
    // way.
    for (bool finishShow : {true, false}) {
        sprites.clear();
        UiAnimation* anim = MakeAnimation(4, 0);
        bool called = false;
        anim->PlayOnce([&] { called = true; }, finishShow);
        std::vector<int> shown = Record(anim);
        EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));
        EXPECT_TRUE(called);
        EXPECT_EQ(image->Enabled(), finishShow);
        EXPECT_EQ(Shown(), 3);
    }
}

TEST_F(UiAnimationTest, UiAnimation_FollowsTheTimeScaleButRunsInRealTimeWhileFrozen) {
    struct Case {
        float scale;
        int framesAfterTwenty;
    };
    // A step advances at most one frame and drops the surplus. At full speed 0.06 s exceeds 0.05
    // s, so 20 steps give 20 frames. At half speed 0.03 s needs two steps per frame, giving 10. At
    // zero real time takes over, giving 20 again.
    for (const Case c : {Case{1, 20}, Case{0.5f, 10}, Case{0, 20}}) {
        sprites.clear();
        UiAnimation* anim = MakeAnimation(50, 0);
        anim->fSep = 0.05f;
        anim->StartPlay();
        TimeManager::SetScale(c.scale);
        // At half speed a frame's scaled step stays under one animation frame.
        Step(20, kFrame);
        EXPECT_EQ(anim->curFrame, c.framesAfterTwenty) << "scale " << c.scale;
        // The scale outlives the animation, so it is put back before the next one is made.
        TimeManager::SetScale(1);
    }
}

TEST_F(UiAnimationTest, UiAnimation_FrameCallbacksRunPerRegistrationInOrder) {
    UiAnimation* anim = MakeAnimation(5, 0);
    std::vector<std::string> calls;
    UiAnimation::delegateMovieEvent ring = [&] { calls.push_back("ring"); };
    UiAnimation::delegateMovieEvent other = [&] { calls.push_back("other"); };
    anim->RegistMovieEvent(3, ring);
    anim->RegistMovieEvent(3, other);
    // A repeated registration is kept as a second entry, not merged with the first.
    anim->RegistMovieEvent(3, ring);
    anim->StartPlay();
    Record(anim);
    EXPECT_EQ(calls, (std::vector<std::string>{"ring", "other", "ring"}));
    calls.clear();
    // Takes away one entry, the earliest match: ring, other, ring becomes other, ring.
    anim->UnregistMovieEvent(3, ring);
    anim->UnregistMovieEvent(4, other);  // nothing registered there
    anim->Play(3);                       // stopped: nothing shows, nothing is called
    EXPECT_TRUE(calls.empty());
    anim->PlayOnce(nullptr, false);
    Record(anim);
    EXPECT_EQ(calls, (std::vector<std::string>{"other", "ring"}));
}

TEST_F(UiAnimationTest, UiAnimation_AutoPlayStartsAtTheFirstFrameAndResizesTheImage) {
    UiAnimation* anim = MakeAnimation(3, 0, true);
    EXPECT_FALSE(anim->doPlay);
    Step(1, kFrame);  // starts, then takes its first step in the same frame
    EXPECT_TRUE(anim->doPlay);
    EXPECT_EQ(anim->movieName, "movieName");
    // The start shows frame 0 and the step in the same engine frame moves on to 1, hence the width
    // of 10 + 1 and the progress of one third.
    EXPECT_EQ(Shown(), 1);
    EXPECT_FLOAT_EQ(anim->showerWidth(), 11.0f);
    EXPECT_FLOAT_EQ(anim->showerHeight(), 20.0f);
    EXPECT_NEAR(anim->process(), 1.0f / 3.0f, 1e-6);
}

TEST_F(UiAnimationTest, UiAnimation_PlayOnceWithAutoDestroyRemovesTheObjectInRealTime) {
    UiAnimation* anim = MakeAnimation(10, 0);
    // This reference compares equal to null once the object is destroyed, which a raw pointer
    // could not show.
    engine::Ref<engine::GameObject> object(anim->gameObject);
    TimeManager::SetScale(0);
    anim->PlayOnce(true);
    EXPECT_EQ(anim->loop, 1);
    Step(8, kFrame);  // 0.48 s of the 0.5 s
    EXPECT_TRUE(object != nullptr);
    // Ten steps make 0.6 s, past the 0.5 s, although the game clock stands still.
    Step(2, kFrame);
    EXPECT_TRUE(object == nullptr);
}

TEST_F(UiAnimationTest, UiAnimation_InvokeRealTimeDeliversOnRealTime) {
    UiAnimation* anim = MakeAnimation(2, 0);
    auto* probe = anim->gameObject->AddComponent<UiAnimationMessageProbe>();
    // Without a delay the call is delivered before InvokeRealTime returns, so no step is needed.
    anim->InvokeRealTime("Ring", 0);
    EXPECT_EQ(probe->calls, 1);
    TimeManager::SetScale(0);
    anim->InvokeRealTime("Ring", 0.5f);
    // Eight steps make 0.48 s, just short of the delay. The two after them bring it to 0.6 s.
    Step(8, kFrame);
    EXPECT_EQ(probe->calls, 1);
    Step(2, kFrame);
    EXPECT_EQ(probe->calls, 2);
}

TEST_F(UiAnimationTest, UiAnimation_SortSpriteOrdersByName) {
    UiAnimation* anim = MakeAnimation(3, 0);
    sprites[0]->SetName("c");
    sprites[1]->SetName("a");
    sprites[2]->SetName("b");
    // Sorts the animation's own list. The fixture's vector keeps the order of creation.
    anim->SortSprite();
    EXPECT_EQ(anim->lSprites[0]->Name(), "a");
    EXPECT_EQ(anim->lSprites[2]->Name(), "c");
}

TEST_F(UiAnimationTest, UiAnimation_WithoutFramesStandsStillAndSaysSo) {
    // A high loop count shows that the missing frames end the play, not a used-up count. The
    // message comes once, not once per step.
    UiAnimation* anim = MakeAnimation(0, 9999);
    anim->StartPlay();
    Step(5, kFrame);
    EXPECT_FALSE(anim->doPlay);
    EXPECT_EQ(Logged().Count("UiAnimation: no frames"), 1);
}

}  // namespace
