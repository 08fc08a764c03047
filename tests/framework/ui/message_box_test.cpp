// The message box from the resource "MessageBox", answered through pointer clicks.
#include "framework/ui/message_box.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/framework/ui/widget_test_support.h"

namespace {

// Fills the message box through its static Show calls, fetches the box with Instance and reads its
// buttons, texts and callbacks directly. The box is shared state: unless it was closed in between,
// a second Show call meets what the first one left, which is how hidden buttons and dropped
// callbacks are checked. Clicks go through Press to the button's object, and callbacks report back
// by counting into locals captured by reference.
class MessageBoxTest : public testing_support::SceneFixture {
protected:
    // False for an unset or destroyed button, and for one whose own object is active under a
    // hidden parent.
    static bool ShownButton(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject->ActiveInHierarchy();
    }
    // A failed ASSERT_TRUE returns from Press alone, so the calling test goes on without the
    // click.
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        testing_support::ClickObject(button->gameObject);
    }
};

TEST_F(MessageBoxTest, Instance_MakesTheBoxHiddenAndKeepsIt) {
    MessageBox* box = MessageBox::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->gameObject->ActiveSelf()) << "Instance does not show the box";
    EXPECT_EQ(MessageBox::Instance(), box);
}

TEST_F(MessageBoxTest, YesNoDialog_ClicksRunTheMatchingCallbackAndTheBoxStaysOpen) {
    int yes = 0;
    int no = 0;
    MessageBox::ShowYesNoDialog("Buy the truck?", "BUY", [&] { ++yes; }, "LATER", [&] { ++no; });
    MessageBox* box = MessageBox::Instance();
    Step();
    EXPECT_TRUE(box->gameObject->ActiveSelf());
    EXPECT_EQ(box->messageText->GetText(), "Buy the truck?");
    EXPECT_EQ(box->yesButtonText->GetText(), "BUY");
    EXPECT_EQ(box->noButtonText->GetText(), "LATER");
    EXPECT_FALSE(ShownButton(box->okButton));
    EXPECT_FALSE(ShownButton(box->cancelButton));

    // Both buttons are clicked on one box in turn; checking yes after the NO click shows that the
    // callbacks are not crossed.
    Press(box->noButton);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    Press(box->yesButton);
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(box->gameObject->ActiveSelf()) << "callbacks close the box when they are done with it";
}

TEST_F(MessageBoxTest, ShowTipAfterAQuestion_HidesYesAndNoAndDropsTheirCallbacks) {
    int oldYes = 0;
    int ok = 0;
    MessageBox::ShowYesNoDialog("Question", "YES", [&] { ++oldYes; }, "NO", nullptr);
    // No close comes between the two calls, so the tip has to clear the question's buttons and
    // callbacks from the same box.
    MessageBox::ShowTip("Saved.", "GOT IT", [&] { ++ok; });
    MessageBox* box = MessageBox::Instance();
    Step();
    EXPECT_FALSE(ShownButton(box->yesButton));
    EXPECT_FALSE(ShownButton(box->noButton));
    EXPECT_FALSE(box->yesAction);
    EXPECT_FALSE(box->noAction);
    ASSERT_TRUE(ShownButton(box->okButton));
    EXPECT_EQ(box->okButtonText->GetText(), "GOT IT");
    Press(box->okButton);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(oldYes, 0);
}

TEST_F(MessageBoxTest, ShowOptions_HasACancelButtonOnlyWithACancelCallback) {
    int first = 0;
    int cancel = 0;
    MessageBox::ShowOptions("Pick one", "CASH", [&] { ++first; }, "AD", nullptr, nullptr);
    MessageBox* box = MessageBox::Instance();
    Step();
    EXPECT_FALSE(ShownButton(box->cancelButton));
    EXPECT_EQ(box->yesButtonText->GetText(), "CASH");
    EXPECT_EQ(box->noButtonText->GetText(), "AD");
    Press(box->noButton);  // a missing callback is skipped
    EXPECT_EQ(first, 0);

    MessageBox::ShowOptions("Pick one", "CASH", [&] { ++first; }, "AD", nullptr, [&] { ++cancel; });
    Step();
    ASSERT_TRUE(ShownButton(box->cancelButton));
    Press(box->cancelButton);
    EXPECT_EQ(cancel, 1);
    EXPECT_TRUE(box->gameObject->ActiveSelf());
}

TEST_F(MessageBoxTest, CloseMessageBox_InACallbackLetsTheNextMessageUseAFreshBox) {
    // A Ref rather than a raw pointer, because the closed box is destroyed later in the test and
    // the Ref then reads false.
    engine::Ref<MessageBox> first;
    std::string shownAfter;
    MessageBox::ShowYesNoDialog("First", "YES", [&] {
        MessageBox::Instance()->CloseMessageBox();
        MessageBox::ShowTip("Second", "OK", nullptr);
    }, "NO", nullptr);
    first = MessageBox::Instance();
    Step();
    Press(first->yesButton);
    MessageBox* second = MessageBox::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.Get()) << "a box closed in this frame is not handed out again";
    Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second->gameObject->ActiveSelf());
    EXPECT_EQ(second->messageText->GetText(), "Second");
}

TEST_F(MessageBoxTest, ShowRatepanel_SwitchesToTheStarsWithTheProductName) {
    // The tip first puts the box in its message form, so ShowRatepanel has a real switch to make.
    MessageBox::ShowTip("", "OK", nullptr);
    MessageBox::ShowRatepanel("Truck Missions");
    MessageBox* box = MessageBox::Instance();
    EXPECT_FALSE(box->messageBoxRoot->ActiveSelf());
    EXPECT_TRUE(box->starRoot->ActiveSelf());
    EXPECT_EQ(box->rateText->GetText(),
              "Show your love by giving Truck Missions 5 stars! Or tell us what do you think.");
}

TEST_F(MessageBoxTest, Instance_FindsABoxAlreadyInTheScene) {
    // A bare component with no buttons or texts assigned is enough: Instance has to return it
    // rather than make another box.
    auto* placed = Create("PlacedBox")->AddComponent<MessageBox>();
    EXPECT_EQ(MessageBox::Instance(), placed);
}

}  // namespace
