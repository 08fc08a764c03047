// The information pop-up from the resource "Dialog": placement, its layouts, answers by method
// name through pointer clicks.
#include "framework/ui/info_windows_ctrl.h"

#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/final_position.h"
#include "tests/framework/ui/widget_test_support.h"

namespace {

class ShopTarget : public engine::Behaviour {
    ENGINE_COMPONENT(ShopTarget, engine::Behaviour)
public:
    int goShop = 0;
    int onClick = 0;
    void GoShop() { ++goShop; }
    void OnClick() { ++onClick; }
};

}  // namespace

ENGINE_REGISTER(ShopTarget)
void ShopTarget::Reflect(engine::TypeBuilder<ShopTarget>& t) { t.Method("GoShop", &ShopTarget::GoShop).Method("OnClick", &ShopTarget::OnClick); }

namespace {

class InfoWindowsCtrlTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        canvas = testing_support::MakeRootCanvas("Canvas", "Parent");
        window = Create("Window");
        auto* rect = engine::RectTransform::Ensure(window);
        rect->SetParent(canvas->transform, false);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        window->AddComponent<FinalPosition>()->positionType = FinalPosition::PositionType::FWindow;
        shop = Create("ShopTarget")->AddComponent<ShopTarget>();
    }
    static void Press(const engine::Ref<engine::GameObject>& button) {
        ASSERT_TRUE(button);
        testing_support::ClickObject(button.Get());
    }
    static float Scale(const engine::Ref<engine::GameObject>& button) { return button->transform->LocalScale().x; }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* window = nullptr;
    ShopTarget* shop = nullptr;
};

TEST_F(InfoWindowsCtrlTest, Question_YesCallsTheMethodOnTheTargetAndCloses) {
    InfoWindowsCtrl* popup =
        InfoWindowsCtrl::AddInfo(shop->gameObject, InfoWindowsCtrl::notEnoughMoney, "GoShop", false, "");
    ASSERT_NE(popup, nullptr);
    engine::Ref<InfoWindowsCtrl> handle = popup;
    EXPECT_EQ(popup->transform->Parent(), window->transform);
    EXPECT_EQ(popup->info->GetText(), "Not enough cash!\nDo you want to buy some?");
    EXPECT_FLOAT_EQ(Scale(popup->ok), 0);
    EXPECT_FLOAT_EQ(Scale(popup->yes), 1);
    EXPECT_FLOAT_EQ(Scale(popup->no), 1);
    Step();
    Press(popup->yes);
    EXPECT_EQ(shop->goShop, 1);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(InfoWindowsCtrl::sington, nullptr);
}

TEST_F(InfoWindowsCtrlTest, Answers_CallTheNamedMethodOrOnlyClose) {
    struct Case {
        bool isTip;
        const char* noFunction;
        bool pressNo;
        int goShop;
        int onClick;
    };
    const Case cases[] = {
        {true, "", false, 1, 0},          // a tip's OK answers yes
        {false, "", true, 0, 0},          // No with no method only closes
        {false, "OnClick", true, 0, 1},   // No with a method calls it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isTip << c.noFunction << c.pressNo);
        shop->goShop = shop->onClick = 0;
        InfoWindowsCtrl* popup = InfoWindowsCtrl::AddInfo(shop->gameObject, "?", "GoShop", c.isTip, c.noFunction);
        engine::Ref<InfoWindowsCtrl> handle = popup;
        Step();
        Press(c.pressNo ? popup->no : (c.isTip ? popup->ok : popup->yes));
        Step();
        EXPECT_EQ(shop->goShop, c.goShop);
        EXPECT_EQ(shop->onClick, c.onClick);
        EXPECT_FALSE(handle);
    }
}

TEST_F(InfoWindowsCtrlTest, AddInfoTwice_LeavesOnePopupWithTheSecondTextAndTarget) {
    auto* other = Create("Other")->AddComponent<ShopTarget>();
    engine::Ref<InfoWindowsCtrl> first = InfoWindowsCtrl::AddInfo(shop->gameObject, "one", "GoShop", false, "");
    InfoWindowsCtrl* second = InfoWindowsCtrl::AddInfo(other->gameObject, "two", "GoShop", false, "");
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(InfoWindowsCtrl::sington, second);
    EXPECT_EQ(second->info->GetText(), "two");
    Press(second->yes);
    EXPECT_EQ(other->goShop, 1);
    EXPECT_EQ(shop->goShop, 0);
}

TEST_F(InfoWindowsCtrlTest, GoneTargetOrMissingMethod_SkipsTheCallAndStillCloses) {
    InfoWindowsCtrl* popup = InfoWindowsCtrl::AddInfo(shop->gameObject, "?", "NoSuchMethod", false, "");
    engine::Ref<InfoWindowsCtrl> handle = popup;
    Step();
    Press(popup->yes);
    EXPECT_TRUE(Logged().Contains("NoSuchMethod"));
    Step();
    EXPECT_FALSE(handle);

    popup = InfoWindowsCtrl::AddInfo(shop->gameObject, "?", "GoShop", false, "");
    handle = popup;
    engine::Destroy(shop->gameObject);
    Step();
    Press(popup->yes);
    Step();
    EXPECT_FALSE(handle);
}

TEST_F(InfoWindowsCtrlTest, SecondPressInTheSameFrame_DoesNotAnswerTwice) {
    InfoWindowsCtrl* popup = InfoWindowsCtrl::AddInfo(shop->gameObject, "Buy?", "GoShop", false, "OnClick");
    Step();
    Press(popup->yes);
    Press(popup->yes);
    Press(popup->no);
    EXPECT_EQ(shop->goShop, 1);
    EXPECT_EQ(shop->onClick, 0);
}

TEST_F(InfoWindowsCtrlTest, WithoutAWindowAnchor_UsesTheFWindowObjectThenTheParentCanvas) {
    engine::DestroyImmediate(window);
    engine::GameObject* named = Create("FWindow");
    engine::RectTransform::Ensure(named)->SetParent(canvas->transform, false);
    EXPECT_EQ(InfoWindowsCtrl::AddInfo(shop->gameObject, "?", "", true, "")->transform->Parent(), named->transform);

    engine::DestroyImmediate(named);
    Logged().Clear();
    InfoWindowsCtrl* popup = InfoWindowsCtrl::AddInfo(shop->gameObject, "?", "", true, "");
    EXPECT_EQ(popup->transform->Parent(), canvas->transform);
    EXPECT_TRUE(Logged().Contains("No FWindow in the scene: the pop-up goes under the Parent canvas"));
}

}  // namespace
