// The library's shortcuts for engine objects: what each one moves, and killing by target.
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;

namespace {

using TweensTest = tweentest::TweenFixture;

TEST_F(TweensTest, Tweens_UserInterfaceShortcutsMoveTheirProperty) {
    auto* panel = Create("Panel");
    auto* rect = panel->AddComponent<RectTransform>();
    auto* image = panel->AddComponent<Image>();
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* badge = Create("Badge")->AddComponent<Image>();
    badge->SetColor({1, 0, 0, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({100, 100});

    const Tweener tweens[] = {
        Tweens::AnchorPos(rect, {100, 50}, 1),
        Tweens::SizeDelta(rect, {300, 100}, 1),
        Tweens::ColorTo(image, {0, 0, 0, 0}, 1),
        Tweens::FillAmount(image, 0, 1),
        Tweens::Fade(group, 0, 1),
        Tweens::Fade(badge, 0, 1),
    };
    for (Tweener t : tweens) t.SetEase(Ease::Linear);
    Frames(2);
    EXPECT_TRUE(rect->anchoredPosition == Vector2(50, 25));
    EXPECT_TRUE(rect->sizeDelta == Vector2(200, 100));
    EXPECT_TRUE(image->GetColor() == Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.5f);
    EXPECT_TRUE(badge->GetColor() == Color(1, 0, 0, 0.5f)) << "a fade leaves the colour alone";
}

TEST_F(TweensTest, Tweens_AnchoredPositionWithDepth) {
    auto* rect = Create("Card")->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({10, 10});
    Tweens::AnchorPos3D(rect, {30, -10, 40}, 1).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_TRUE(rect->anchoredPosition == Vector2(20, 0));
    EXPECT_FLOAT_EQ(rect->LocalPosition().z, 20);
}

TEST_F(TweensTest, Tweens_TransformShortcutsInWorldAndLocalSpace) {
    auto* parent = Create("Parent");
    parent->transform->SetPosition({10, 0, 0});
    auto* child = Create("Child");
    child->transform->SetParent(parent->transform, false);
    // The parent grows first each frame, then the child is placed in the world.
    Tweens::Scale(parent->transform, 3, 1).SetEase(Ease::Linear);
    Tweens::Move(child->transform, {20, 0, 0}, 1).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_TRUE(child->transform->Position() == Vector3(20, 0, 0));
    EXPECT_TRUE(parent->transform->LocalScale() == Vector3(3, 3, 3));

    Tweens::LocalMove(child->transform, {0, 2, 0}, 1).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_TRUE(child->transform->LocalPosition() == Vector3(0, 2, 0));
}

TEST_F(TweensTest, Tweens_KillTouchesOnlyThatTarget) {
    auto* group = Create("Group")->AddComponent<CanvasGroup>();
    auto* mover = Create("Mover");
    Tweens::Fade(group, 0, 1);
    Tweener move = Tweens::LocalMove(mover->transform, {1, 0, 0}, 1);
    Tweener free = Value(1, 1).SetTarget(group);
    Frames(1);
    EXPECT_EQ(Tweens::Kill(group), 2);
    EXPECT_TRUE(move.IsPlaying());
    EXPECT_FALSE(free.IsActive());
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

}  // namespace
