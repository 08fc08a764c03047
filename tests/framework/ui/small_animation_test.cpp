// The small ambient animations: looping property tweens on real time, scale pulses, rotating
// texts and tips, the colour-cycling door and the typewriter.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/time_manager.h"
#include "framework/ui/anchor_position_animation.h"
#include "framework/ui/auto_type.h"
#include "framework/ui/button_scale_tween.h"
#include "framework/ui/change_text.h"
#include "framework/ui/change_tips.h"
#include "framework/ui/color_aniamtion.h"
#include "framework/ui/color_door.h"
#include "framework/ui/rotation_animation.h"
#include "framework/ui/scale_animation.h"
#include "framework/ui/text_animation.h"
#include "framework/ui/tranform_scale_tween.h"
#include "tests/support/scene_fixture.h"

namespace {

// Runs each small animation in a test scene with fixed frame lengths and reads the object's text,
// scale, angle or colour after a known number of frames. For the looping tweens the first frame
// only starts the animation, so after n frames of 0.1 s it has run for (n - 1) * 0.1 s. Elements
// are built inactive, configured and then activated. Setting the time scale to 0 separates the
// animations that run on real time from those that wait with the game.
constexpr double kFrame = 0.1;

class SmallAnimationTest : public testing_support::SceneFixture {
protected:
    // A user-interface object, inactive until `Activate`, so that fields are set before it starts.
    engine::GameObject* MakeElement(const std::string& name = "Element") {
        // The object is switched off before any component is added, so nothing starts with default
        // fields; the test activates it once they are set.
        auto* object = Create(name);
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        return object;
    }
    engine::RectTransform* Rect(engine::GameObject* object) {
        return static_cast<engine::RectTransform*>(object->transform);
    }
    // Adds a looping animation and sets only its duration. Its item, start and end values must be
    // filled in before the object is activated.
    template <typename T>
    T* MakeLoop(engine::GameObject* object, float duration = 1) {
        auto* anim = object->AddComponent<T>();
        anim->duration = duration;
        return anim;
    }
    void Frames(int count) { Step(count, kFrame); }
};

TEST_F(SmallAnimationTest, TextAnimation_RevealsWholeCharactersAndNeverMoreThanTheText) {
    struct Case {
        float endValue;
        std::vector<std::string> shown;  // at 0 s, then after each second
    };
    // With an end value of 3 over 3 s, one letter appears each second. With 10 the count passes 3
    // within the first second and is then held at the text's length.
    const Case cases[] = {
        {3, {"", "a", "ab", "abc", "abc"}},
        {10, {"", "abc", "abc", "abc", "abc"}},
    };
    for (const auto& c : cases) {
        auto* object = MakeElement();
        auto* text = object->AddComponent<engine::Text>();
        auto* anim = MakeLoop<TextAnimation>(object, 3);
        anim->item = text;
        anim->tipInfo = "abc";
        anim->endValue = c.endValue;
        anim->loopCount = 1;
        object->SetActive(true);
        // Leaves the tween at time 0, so each later block of ten frames samples a whole second.
        Frames(1);  // the first frame starts it
        std::vector<std::string> shown{text->GetText()};
        for (int second = 0; second < 4; ++second) {
            Frames(10);
            shown.push_back(text->GetText());
        }
        EXPECT_EQ(shown, c.shown) << "end " << c.endValue;
    }
}

TEST_F(SmallAnimationTest, TextAnimation_CutsBetweenCharactersOfAnyLength) {
    auto* object = MakeElement();
    auto* text = object->AddComponent<engine::Text>();
    auto* anim = MakeLoop<TextAnimation>(object, 2);
    anim->item = text;
    anim->tipInfo = "\xC3\xA9t\xC3\xA9";  // "été"
    anim->endValue = 3;
    anim->loopCount = 1;
    object->SetActive(true);
    // Eight frames after the start, 0.8 of 2 s gives 1.2 characters, cut to 1. That letter is two
    // bytes long, so counting bytes would leave half of it.
    Frames(9);
    EXPECT_EQ(text->GetText(), "\xC3\xA9");
}

TEST_F(SmallAnimationTest, LoopDelay_ShowsTheStartAtOnceAndDelaysOnlyTheFirstLoop) {
    auto* object = MakeElement();
    auto* anim = MakeLoop<ScaleAnimation>(object);
    anim->item = Rect(object);
    anim->startValue = {0, 0, 0};
    anim->endValue = {1, 1, 1};
    // Lasts for ten frames after the starting one.
    anim->delay = 1;
    object->SetActive(true);
    // The start value is applied right away, replacing the object's own scale while the delay
    // still runs.
    Frames(1);
    EXPECT_FLOAT_EQ(object->transform->LocalScale().x, 0.0f);
    Frames(9);
    EXPECT_FLOAT_EQ(object->transform->LocalScale().x, 0.0f);
    // 1.4 s after the start, so 0.4 s into the first loop.
    Frames(5);
    float firstLoop = object->transform->LocalScale().x;
    EXPECT_GT(firstLoop, 0.3f);
    EXPECT_LT(firstLoop, 0.6f);
    // Ten frames are exactly one duration; a repeated delay would show a different scale here.
    Frames(10);  // one loop later: the same point, so no new delay came between
    EXPECT_NEAR(object->transform->LocalScale().x, firstLoop, 1e-3);
}

TEST_F(SmallAnimationTest, ScaleAnimation_YoyoSwingsEndlesslyWhileFrozenAndEndTweenFreezesIt) {
    auto* object = MakeElement();
    auto* anim = MakeLoop<ScaleAnimation>(object);
    anim->item = Rect(object);
    anim->startValue = {1, 1, 1};
    anim->endValue = {2, 2, 2};
    anim->loopType = engine::LoopType::Yoyo;
    object->SetActive(true);
    // Play is frozen, yet the swing goes on because the tween uses real time.
    TimeManager::SetScale(0);
    Frames(1);
    Frames(10);
    EXPECT_NEAR(object->transform->LocalScale().x, 2.0f, 1e-3);
    Frames(10);
    EXPECT_NEAR(object->transform->LocalScale().x, 1.0f, 1e-3);
    // 11.5 loops in all: the twelfth runs back from 2 to 1 and is halfway, which also shows that
    // the swing does not stop after one round.
    Frames(95);
    EXPECT_NEAR(object->transform->LocalScale().x, 1.5f, 1e-3);
    // Ending the tween keeps the scale it has reached instead of jumping to either end.
    anim->EndTween();
    Frames(3);
    EXPECT_NEAR(object->transform->LocalScale().x, 1.5f, 1e-3);
}

TEST_F(SmallAnimationTest, TransformAnimations_StopTheirItemsTweensWhenDestroyed) {
    auto* object = MakeElement();
    auto* anim = MakeLoop<AnchorPositionAnimation>(object);
    anim->item = Rect(object);
    anim->startValue = {0, 0, 2};
    anim->endValue = {100, 50, 2};
    object->SetActive(true);
    // Half of the 1 s loop, so x is halfway to 100, while z is carried in the local position.
    Frames(6);
    EXPECT_NEAR(Rect(object)->anchoredPosition.x, 50.0f, 1e-3);
    EXPECT_NEAR(Rect(object)->LocalPosition().z, 2.0f, 1e-3);
    // Only the component goes; the object lives on. The tween belongs to the transform, so it
    // would keep running if the component did not stop it.
    engine::Destroy(anim);
    Frames(1);
    EXPECT_FALSE(engine::Tweens::IsTweening(object->transform));
}

TEST_F(SmallAnimationTest, RotationAnimation_ModesTurnShortFullOrAdded) {
    struct Case {
        int mode;
        float end;
        float quarterZ;  // local z angle after a quarter of the loop, within 0..360
    };
    // Half a second of a 2 s loop is a quarter of the turn. Mode 0 goes -22.5 degrees, read as
    // 337.5; mode 1 makes the full two turns, 720 / 4 = 180; mode 3 adds 45 to the starting 30.
    const Case cases[] = {
        {0, 270, 337.5f},  // 0 to 270 the short way is -90
        {1, 720, 180},
        {3, 180, 75},  // from 30, adding a quarter of 180
    };
    for (const auto& c : cases) {
        auto* object = MakeElement();
        auto* anim = MakeLoop<RotationAnimation>(object, 2);
        anim->item = Rect(object);
        anim->rotateMode = c.mode;
        anim->startValue = {0, 0, c.mode == 3 ? 30.0f : 0.0f};
        anim->endValue = {0, 0, c.end};
        anim->loopCount = 1;
        object->SetActive(true);
        Frames(1);
        Frames(5);
        EXPECT_NEAR(object->transform->LocalEulerAngles().z, c.quarterZ, 0.05) << "mode " << c.mode;
    }
}

TEST_F(SmallAnimationTest, ColorAniamtion_ColoursFromTheGradientAndStopsWhenDisabledOrDestroyed) {
    auto* object = MakeElement();
    auto* image = object->AddComponent<engine::Image>();
    auto* anim = MakeLoop<ColorAniamtion>(object);
    anim->item = image;
    // Black to white, so the red channel equals the position along the gradient.
    anim->colorGradient.keys = {{0, engine::Color(0, 0, 0, 1)}, {1, engine::Color(1, 1, 1, 1)}};
    anim->endValue = 1;
    object->SetActive(true);
    Frames(1);
    EXPECT_NEAR(image->GetColor().r, 0.0f, 1e-4);
    Frames(5);
    EXPECT_NEAR(image->GetColor().r, 0.5f, 1e-3);

    // This tween is registered on the component itself, and disabling must stop it without
    // touching the colour.
    anim->SetEnabled(false);
    EXPECT_FALSE(engine::Tweens::IsTweening(anim));
    engine::Color frozen = image->GetColor();
    Frames(3);
    EXPECT_EQ(image->GetColor(), frozen);

    // Enabling restarts the tween within the call, so the first colour is back before any frame
    // runs, and the three frames below all count: 0.3 s gives 0.3.
    anim->SetEnabled(true);  // it starts over
    EXPECT_NEAR(image->GetColor().r, 0.0f, 1e-4);
    Frames(3);
    EXPECT_NEAR(image->GetColor().r, 0.3f, 1e-3);

    engine::Destroy(anim);
    Frames(1);
    engine::Color left = image->GetColor();
    Frames(3);
    EXPECT_EQ(image->GetColor(), left);
}

TEST_F(SmallAnimationTest, TranformScaleTween_OverlappingPulsesEndAtOldScale) {
    auto* object = MakeElement();
    auto* pulse = object->AddComponent<TranformScaleTween>();
    // The pulse returns to this scale, not to whatever the transform holds when it begins.
    pulse->oldScale = {1, 1, 1};
    object->SetActive(true);
    object->transform->SetLocalScale({0.5f, 0.5f, 0.5f});  // the configured scale wins, not this
    TimeManager::SetScale(0);
    pulse->DoScale();
    Frames(2);
    EXPECT_GT(object->transform->LocalScale().x, 1.0f);
    // Begun while the first pulse is still enlarged. If a pulse took the current scale as its
    // resting size, the object would end up larger after every overlap.
    pulse->DoScale();
    Frames(12);
    EXPECT_FLOAT_EQ(object->transform->LocalScale().x, 1.0f);
}

TEST_F(SmallAnimationTest, ButtonScaleTween_SwellsOnPressAndShrinksOnReleaseOrExit) {
    auto* object = MakeElement();
    auto* button = object->AddComponent<ButtonScaleTween>();
    object->SetActive(true);
    engine::PointerEventData event;
    button->OnPointerDown(event);
    Frames(4);
    EXPECT_FLOAT_EQ(object->transform->LocalScale().x, 1.1f);
    // A finger that slides off the button must shrink it too, without waiting for a release.
    button->OnPointerExit(event);
    Frames(4);
    EXPECT_FLOAT_EQ(object->transform->LocalScale().x, 1.0f);
    button->OnPointerDown(event);
    Frames(4);
    button->OnPointerUp(event);
    Frames(4);
    EXPECT_FLOAT_EQ(object->transform->LocalScale().x, 1.0f);
}

TEST_F(SmallAnimationTest, ChangeText_ShowsTheNextEntryEveryTwoSecondsOfGameTimeFadingIn) {
    auto* object = MakeElement();
    auto* text = object->AddComponent<engine::Text>();
    auto* change = object->AddComponent<ChangeText>();
    change->strs = {"one", "two", "three"};
    object->SetActive(true);
    Frames(1);
    // Finds which entry is showing, or -1 if the text is none of them.
    auto index = [&] {
        for (int i = 0; i < 3; ++i)
            if (text->GetText() == change->strs[static_cast<size_t>(i)]) return i;
        return -1;
    };
    // The test does not assume which entry comes first; the later checks count on from this one.
    int first = index();
    ASSERT_GE(first, 0);
    EXPECT_LT(text->GetColor().a, 0.5f);  // fading in from 0
    Frames(6);
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.0f);
    // 21 frames, or 2.1 s, have now passed, just beyond the first change.
    Frames(14);
    EXPECT_EQ(index(), (first + 1) % 3);
    Frames(20);
    EXPECT_EQ(index(), (first + 2) % 3);
    // The third change wraps from the end of the list, back to the entry shown first.
    Frames(20);
    EXPECT_EQ(index(), first);
    TimeManager::SetScale(0);
    // Four seconds would bring two changes if the timer ran on real time.
    Frames(40);
    EXPECT_EQ(index(), first);  // it waits while play is frozen
}

TEST_F(SmallAnimationTest, ChangeTips_FirstTipIsDrawnAmongItsSpritesWhateverItsTexts) {
    // Owned here because the tips receive plain pointers; the sprites must outlive every object
    // made below.
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    for (int i = 0; i < 3; ++i)
        sprites.push_back(engine::Sprite::FromTexture(std::make_unique<engine::Texture2D>(4, 4)));
    struct Case {
        std::vector<std::string> strs;
    };
    // With three sprites, a draw based on the number of texts would go wrong for both 0 and 7:
    // nothing to draw from, or an index past the last sprite.
    for (const Case& c : {Case{{}}, Case{{"a", "b", "c", "d", "e", "f", "g"}}}) {
        std::set<int> firstShown;
        // Fixed seeds keep the run repeatable, and 40 of them give each of the three sprites ample
        // chance to come first.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            engine::Random::InitState(seed);
            auto* object = MakeElement();
            auto* image = object->AddComponent<engine::Image>();
            auto* tips = object->AddComponent<ChangeTips>();
            tips->tipsImage = image;
            tips->strs = c.strs;
            for (auto& s : sprites) tips->tipsSprite.emplace_back(s.get());
            object->SetActive(true);
            Frames(1);
            for (int i = 0; i < 3; ++i)
                if (image->sprite.Get() == sprites[static_cast<size_t>(i)].get()) firstShown.insert(i);
            engine::Destroy(object);
        }
        EXPECT_EQ(firstShown, (std::set<int>{0, 1, 2})) << c.strs.size() << " texts";
    }
}

TEST_F(SmallAnimationTest, ChangeText_WithoutEntriesSaysSoOnce) {
    auto* object = MakeElement();
    object->AddComponent<engine::Text>();
    object->AddComponent<ChangeText>();
    object->SetActive(true);
    // Three seconds is longer than the time between changes, so a message repeated per frame or
    // per change would be counted more than once.
    Frames(30);
    EXPECT_EQ(Logged().Count("ChangeText: no entries"), 1);
}

TEST_F(SmallAnimationTest, ColorDoor_CyclesHalfRedGreenYellowOnGameTime) {
    auto* object = Create("Door");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    object->AddComponent<ColorDoor>();
    Step(1, 0.05);
    // Six frames of 0.05 s, 0.3 s, take the door from one colour to the next, so each later group
    // of six lands on the following colour.
    Step(5, 0.05);  // 0.3 s: the red tween is over
    engine::Color c = renderer->GetMaterial()->GetMainColor();
    EXPECT_NEAR(c.r, 0.5f, 1e-3);
    EXPECT_NEAR(c.g, 0.0f, 1e-3);
    EXPECT_NEAR(c.a, 0.5f, 1e-3);
    Step(6, 0.05);
    c = renderer->GetMaterial()->GetMainColor();
    EXPECT_NEAR(c.g, 0.5f, 1e-3);
    EXPECT_NEAR(c.r, 0.0f, 1e-3);
    Step(6, 0.05);
    c = renderer->GetMaterial()->GetMainColor();
    EXPECT_NEAR(c.r, 0.5f, 1e-3);
    // Yellow is not pure: its green is 0.9216 and its blue 0.0157, each halved like the other
    // colours.
    EXPECT_NEAR(c.g, 0.9216f * 0.5f, 1e-3);
    EXPECT_NEAR(c.b, 0.0157f * 0.5f, 1e-3);
    Step(6, 0.05);  // round again, red
    c = renderer->GetMaterial()->GetMainColor();
    EXPECT_NEAR(c.r, 0.5f, 1e-3);
    EXPECT_NEAR(c.g, 0.0f, 1e-3);
    TimeManager::SetScale(0);
    // Real time goes on, but the colour must not move at all, hence the exact comparison.
    Step(3, 0.05);
    EXPECT_EQ(renderer->GetMaterial()->GetMainColor(), c);
}

TEST_F(SmallAnimationTest, AutoType_BlinksTypesHoldsAndStartsOver) {
    auto* object = MakeElement("Typer");
    auto* text = object->AddComponent<engine::Text>();
    // The text present at the start is what gets typed; the component then replaces it with the
    // blinking cursor.
    text->SetText("Hi");
    auto* type = object->AddComponent<AutoType>();
    type->Typer = text;
    type->AutoPlay = true;
    object->SetActive(true);
    const double frame = 1.0 / 100;
    std::vector<std::string> seen;
    // Steps to an absolute time since the world began, not by a duration, and records the text
    // only when it changes. The small epsilon keeps rounding from adding one frame too many.
    auto sample = [&](double untilSeconds) {
        while (engine::Time::unscaledTime + 1e-9 < untilSeconds) {
            Step(1, frame);
            if (seen.empty() || seen.back() != text->GetText()) seen.push_back(text->GetText());
        }
    };
    // Nine states in 1.75 s fit a cursor that toggles about every 0.2 s.
    sample(1.75);
    EXPECT_EQ(seen, (std::vector<std::string>{"_", "", "_", "", "_", "", "_", "", "_"}));
    // Restarted from the current text, so the next check sees only the typing.
    seen = {text->GetText()};
    sample(2.3);
    EXPECT_EQ(seen, (std::vector<std::string>{"_", "H", "Hi"}));
    // Checked shortly before the hold ends: the finished text stays up without a cursor.
    sample(6.9);
    EXPECT_EQ(text->GetText(), "Hi");
    sample(7.15);
    EXPECT_EQ(seen.back(), "_");  // started over after holding for 5 s
    // Stopping also deactivates the object that carries the component.
    type->StopTyping();
    EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
