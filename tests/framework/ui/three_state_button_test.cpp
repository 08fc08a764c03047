// The selected look and the red dot of menu buttons, which never show together.
#include "framework/ui/three_state_button.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/scene_fixture.h"

namespace {

// Builds a button with a dot and a highlight as children, then switches selection and light and
// reads which of them can be seen. SetUp creates the whole hierarchy first and calls Reset at the
// end, which links the parts to the component. Each case then changes state through the component
// and checks the child objects directly.
class ThreeStateButtonTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        root = Create("Daily");
        engine::RectTransform::Ensure(root);
        root->AddComponent<engine::Image>();
        root->AddComponent<engine::Button>();
        dot = Child("RedPoint")->AddComponent<engine::Image>();
        selected = Child("SelectedImage");
        button = root->AddComponent<ThreeStateButton>();
        // Comes last because it looks up the button, the dot and the highlight, which have to
        // exist by then.
        button->Reset();
    }
    engine::GameObject* Child(const std::string& name) {
        engine::GameObject* child = Create(name);
        engine::RectTransform::Ensure(child)->SetParent(root->transform, false);
        return child;
    }
    // Selection switches off the image and leaves its object active, so both states must be read.
    bool DotVisible() const { return dot->gameObject->ActiveSelf() && dot->Enabled(); }

    engine::GameObject* root = nullptr;
    engine::Image* dot = nullptr;
    engine::GameObject* selected = nullptr;
    ThreeStateButton* button = nullptr;
};

TEST_F(ThreeStateButtonTest, Reset_FindsTheButtonTheDotAndTheHighlight) {
    EXPECT_EQ(button->_button, root->GetComponent<engine::Button>());
    EXPECT_EQ(button->redPoint, dot);
    EXPECT_EQ(button->selectedObj, selected);
}

TEST_F(ThreeStateButtonTest, Selection_HidesTheDotAndUnselectingShowsItAgain) {
    button->SetChoosed(true);
    EXPECT_TRUE(selected->ActiveSelf());
    EXPECT_TRUE(button->choosed);
    EXPECT_FALSE(DotVisible());
    EXPECT_TRUE(dot->gameObject->ActiveSelf()) << "the dot's object keeps its own state";
    button->SetChoosed(false);
    EXPECT_FALSE(selected->ActiveSelf());
    EXPECT_TRUE(DotVisible());
}

TEST_F(ThreeStateButtonTest, Lighting_IsIndependentOfSelection) {
    button->SetLight(false);
    EXPECT_FALSE(DotVisible());
    button->SetChoosed(true);
    // The dot stays hidden for now, but the request is remembered and takes effect at the
    // unselecting below.
    button->SetLight(true);
    EXPECT_FALSE(DotVisible()) << "a selected button never shows the dot";
    button->SetChoosed(false);
    EXPECT_TRUE(DotVisible());
    button->SetResPoint(false);
    EXPECT_FALSE(DotVisible());
}

TEST_F(ThreeStateButtonTest, SecondHighlight_ShowsWhileNotSelected) {
    EXPECT_EQ(button->selectedObj2, nullptr);
    engine::GameObject* plain = Child("PlainImage");
    // Reset leaves this reference null, so it is assigned by hand. It takes the opposite state of
    // the selection.
    button->selectedObj2 = plain;
    button->SetChoosed(true);
    EXPECT_FALSE(plain->ActiveSelf());
    button->SetChoosed(false);
    EXPECT_TRUE(plain->ActiveSelf());
}

}  // namespace
