// The mode selection scene as shipped, over the shipped game data, pressed as a player would: six
// tiles with the locks and prices of the mode records; a locked mode's panel refuses with too few
// diamonds and offers the shop, and unlocks with enough (one saved step), refreshing the tiles;
// unlocked tiles lead on (career and crane levels into "ingame", other modes into "Garage"); the
// remembered panel re-opens; career levels unlock with keys, or cash for the missing keys.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "framework/core/change_scene.h"
#include "engine/ui/event_system.h"
#include "framework/core/loading.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/ui/info_windows_ctrl.h"
#include "framework/ui/widget_manager.h"
#include "menus/achievement_manager.h"
#include "menus/modes/career_mode_icon.h"
#include "menus/modes/career_mode_panel.h"
#include "menus/modes/crane_mode_icon.h"
#include "menus/modes/crane_mode_panel.h"
#include "menus/modes/endless_mode.h"
#include "menus/modes/mode_buy_pop.h"
#include "menus/modes/mode_creator_panel_w.h"
#include "menus/modes/mode_scelect_scene_now_panel.h"
#include "menus/daily/daily_bonus_control.h"
#include "menus/topbar/top_panel.h"
#include "framework/data/level_data_record.h"
#include "tests/support/game_data_scene_fixture.h"

using Orbix::Widget::WidgetManager;
using Orbix::Widget::WidgetName;

namespace {

// Tests press the shipped scene's own buttons and check the records, the store and the screens.
// Two pieces of shared state outlive a scene, the name of the loaded scene and the remembered
// panel, and both are cleared before each test.
class ModeSelectTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        Loading::loadName.clear();
        // A panel remembered by an earlier test would open by itself in the next scene and upset
        // the stack counts.
        ModeScelectSceneNowPanel::GetSington()->ResetState();
    }
    void TearDown() override {
        // Cleared again at the end, so that tests of other fixtures in the same process do not
        // inherit a remembered panel either.
        ModeScelectSceneNowPanel::GetSington()->ResetState();
        GameDataSceneFixture::TearDown();
    }
    // Half a second is longer than the fifth of a second after which a remembered panel opens, so
    // after this call it is settled whether one came up by itself.
    void Open() {
        LoadScene("ModeSelect");
        StepSeconds(0.5);
    }
    // Gives null when there is no manager, when the modes panel is not open, or when the widget is
    // of another type.
    ModeCreatorPanelW* Modes() const {
        auto* manager = WidgetManager::Instance();
        return manager ? dynamic_cast<ModeCreatorPanelW*>(manager->GetWidget(WidgetName::ModesPanel)) : nullptr;
    }
    template <typename T>
    T* Screen(WidgetName id) const {
        // A closed screen and one of another type both give null, so tests use a null result as
        // "not open".
        return dynamic_cast<T*>(WidgetManager::Instance()->GetWidget(id));
    }
    // Tiles follow the order of the modes, counted from 0: Tile(5) belongs to mode 6. A wrong
    // index throws through at().
    ModeButton* Tile(size_t i) const { return Modes()->modeDatas.at(i).Get(); }
    // Sends a click to the component's object and fails with the object's name if it is not taken.
    // The 0.4 s afterwards give a panel time to open or close before the next check.
    void Press(engine::Component* component) {
        ASSERT_NE(component, nullptr);
        ASSERT_TRUE(engine::EventSystem::SimulateClick(component->gameObject)) << component->gameObject->Name();
        StepSeconds(0.4);
    }
    // The open information dialog's text ("" when none is open).
    static std::string DialogText() {
        auto* dialog = InfoWindowsCtrl::sington.Get();
        return dialog && dialog->info ? dialog->info->GetText() : std::string();
    }
    static UserDataRecord& User() { return *Main::Sington()->GetUserData(); }
};

TEST_F(ModeSelectTest, SixTiles_ShowTheNamesLocksAndPricesOfTheModeRecords) {
    Open();
    ASSERT_NE(Modes(), nullptr);
    ASSERT_EQ(Modes()->modeDatas.size(), 6u);
    const char* names[] = {"Career", "Small Car", "Truck", "Forklift", "Plane", "Construction Crane"};
    // The first entry just keeps the prices in step with the names; the career tile's price text
    // is not compared.
    const char* prices[] = {"", "10", "15", "20", "25", "30"};
    for (size_t i = 0; i < 6; ++i) {
        // Adds the mode's name to a failure, since the checks in the loop look alike for all six
        // tiles.
        SCOPED_TRACE(names[i]);
        ModeButton* tile = Tile(i);
        EXPECT_EQ(tile->ModeNameText->GetText(), names[i]);
        EXPECT_EQ(tile->isLock, i != 0) << "only the career comes unlocked";
        EXPECT_EQ(tile->lockImage->ActiveSelf(), i != 0);
        EXPECT_EQ(tile->bgImage->GetColor().r, i == 0 ? 1.0f : 0.0f) << "a locked picture is tinted";
        ASSERT_NE(tile->bgImage->sprite, nullptr) << "the picture comes from Icon/ModeIcon_Small/";
        EXPECT_EQ(tile->priceParent->ActiveSelf(), i != 0) << "a mode for 0 diamonds shows no price";
        if (i != 0) {
            EXPECT_EQ(tile->priceText->GetText(), prices[i]);
        }
    }
    // Career and crane have panels of their own, while other modes, such as the truck at index 2,
    // share the EndlessModePanel.
    EXPECT_EQ(Tile(0)->nowPanleName, WidgetName::CareerModePanel);
    EXPECT_EQ(Tile(5)->nowPanleName, WidgetName::CraneModePanel);
    EXPECT_EQ(Tile(2)->nowPanleName, WidgetName::EndlessModePanel);
    // The one screen on the stack is the modes panel itself.
    EXPECT_EQ(WidgetManager::Instance()->nowStackSize(), 1) << "no panel opens by itself";
    ExpectNothingLoggedAbove(engine::LogLevel::Info);
}

TEST_F(ModeSelectTest, LockedCrane_TooFewDiamondsRefusesAndOffersTheShop_EnoughUnlocksAndRefreshesTheTiles) {
    Open();
    Press(Tile(5)->modeClickButton.Get());
    auto* crane = Screen<CraneModePanel>(WidgetName::CraneModePanel);
    ASSERT_NE(crane, nullptr);
    // Pressing a tile makes its mode the current one, even while the mode is still locked.
    EXPECT_EQ(Main::Sington()->GetNowMode(), 6);
    EXPECT_EQ(crane->modeNameText->GetText(), "Construction Crane");
    EXPECT_EQ(crane->priceText->GetText(), "30");
    EXPECT_TRUE(crane->isLock);
    ASSERT_EQ(crane->levelList.size(), 20u);

    // 20 diamonds, a price of 30.
    crane->OnClick();
    // The message names the shortfall and not the price: 30 - 20 = 10.
    EXPECT_EQ(DialogText(), "Still need 10  extra gold.\nDo you wanna buy some?");
    EXPECT_EQ(User().GetDiamond(), 20);
    EXPECT_TRUE(crane->isLock);
    InfoWindowsCtrl::sington->OnYes();
    Step();
    EXPECT_EQ(WidgetManager::Instance()->GetTopWidget()->Id(), WidgetName::ShopPanle) << "yes opens the shop";
    // The shop lies on top of the crane panel and is taken off again before the purchase is tried
    // a second time.
    WidgetManager::Instance()->Pop(false);
    StepSeconds(0.5);  // the shop fades out

    // Exactly the price, so an equal amount has to be enough and leave 0.
    User().SetDiamond(30);
    crane->OnClick();
    EXPECT_EQ(User().GetDiamond(), 0);
    EXPECT_FALSE(crane->isLock);
    EXPECT_TRUE(Main::Sington()->GetModeData(6)->GetIsunlcok()) << "saved at once";
    // The tile belongs to the modes panel underneath, which has to learn of the unlock while the
    // crane panel is open. Tile 4 below stays locked, so just the bought mode may change.
    EXPECT_FALSE(Tile(5)->isLock) << "the tiles refresh on FreshmodeButtonState";
    EXPECT_FALSE(Tile(5)->lockImage->ActiveSelf());
    EXPECT_EQ(Tile(5)->priceText->GetText(), "30") << "the price is not refreshed";
    EXPECT_TRUE(Tile(4)->isLock);

    // An unlocked crane level starts.
    auto* second = crane->Icon(1);
    // Index 1 is level 2. It is playable as soon as the mode is unlocked, without a purchase of
    // its own.
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->islock);
    EXPECT_EQ(second->levelText->GetText(), "2");
    EXPECT_FLOAT_EQ(second->preViewImage->GetColor().r, 0.0f) << "an uncompleted level is tinted";
    Press(second->clickButton.Get());
    EXPECT_EQ(Loading::loadName, "ingame");
    // The level is stored under the mode's own key, so each mode keeps its own current level.
    EXPECT_EQ(engine::Prefs::GetInt("Mode6_nowlevel", -1), 2);
    EXPECT_EQ(Main::Sington()->GetNowModeData()->GetNowLevelData()->Key, "ConstructionCrane_Level2");
}

TEST_F(ModeSelectTest, GenericMode_ExactDiamondsUnlockIt_ThenItsPictureOpensTheGarage) {
    Open();
    // Exactly the price of the second tile, which leaves 0 after the unlock.
    User().SetDiamond(10);
    Press(Tile(1)->modeClickButton.Get());
    auto* panel = Screen<EndlessMode>(WidgetName::EndlessModePanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->modeNameText->GetText(), "Small Car");
    EXPECT_EQ(panel->introInfo->GetText(), Main::Sington()->GetModeData(2)->GetInfo());
    EXPECT_TRUE(panel->lockObj->ActiveSelf());
    EXPECT_FALSE(panel->tapToEnter->ActiveSelf());
    ASSERT_NE(panel->bgImage->sprite, nullptr) << "the big picture comes from Icon/ModeIcon_Big/";

    // The big picture is the button for both steps: on a locked mode a click buys it, and the same
    // click on an unlocked one enters it. The load name has to stay empty after the first click,
    // so that one press does not do both.
    ASSERT_TRUE(engine::EventSystem::SimulateClick(panel->bgImage->gameObject));
    Step();
    EXPECT_TRUE(Logged().Contains("BuyLevelYes"));
    EXPECT_EQ(User().GetDiamond(), 0);
    EXPECT_FALSE(panel->lockObj->ActiveSelf());
    EXPECT_TRUE(panel->tapToEnter->ActiveSelf());
    EXPECT_TRUE(Loading::loadName.empty()) << "the unlock does not enter the mode";
    EXPECT_FALSE(Tile(1)->isLock);

    ASSERT_TRUE(engine::EventSystem::SimulateClick(panel->bgImage->gameObject));
    Step();
    EXPECT_EQ(Loading::loadName, "Garage");
    // Tile 1 stands for mode 2, which the garage scene is opened with.
    EXPECT_EQ(engine::Prefs::GetInt("UserData_nowMode", -1), 2);
}

TEST_F(ModeSelectTest, BackKey_ClosesTheModePanelAndTheShopFirst_ThenLeadsToTheTitle) {
    Open();
    // The key is held for one frame and then released, so that the next call counts as a new
    // press. The 0.6 s let a panel finish closing before the checks.
    auto back = [this] {
        engine::Input::PressKey("Escape", true);
        Step();
        engine::Input::PressKey("Escape", false);
        StepSeconds(0.6);
    };
    // Gives the scene a running change leads to, or an empty string while none has begun.
    auto leaving = [] {
        engine::GameObject* changer = engine::GameObject::Find("changer");
        auto* change = changer ? changer->GetComponent<ChangeScene>() : nullptr;
        return change ? change->loadName : std::string();
    };
    auto* top = engine::FindObjectOfType<TopPanel>();
    ASSERT_NE(top, nullptr);
    Press(Tile(0)->modeClickButton.Get());
    ASSERT_NE(Screen<CareerModePanel>(WidgetName::CareerModePanel), nullptr);
    back();
    EXPECT_EQ(Screen<CareerModePanel>(WidgetName::CareerModePanel), nullptr) << "the panel's BACK";
    // The modes panel stays on the stack; just the career panel above it is closed.
    EXPECT_EQ(WidgetManager::Instance()->nowStackSize(), 1);
    EXPECT_EQ(leaving(), "");

    // This shop belongs to the top panel and is tracked by nowShowPanel, not by the widget stack.
    // The back key therefore has to look there too before it leaves the scene.
    Press(top->cashButton.Get());
    ASSERT_TRUE(top->shopPanel->ActiveInHierarchy());
    back();
    EXPECT_EQ(top->nowShowPanel.Get(), nullptr) << "the shop closes as its CLOSE does";
    EXPECT_FALSE(top->shopPanel->ActiveSelf()) << "and leaves the screen";
    EXPECT_EQ(leaving(), "");

    // No mode panel and no shop is left open, so this press leads out.
    back();
    EXPECT_EQ(leaving(), "Cover") << "the top panel's TITLE";
}

TEST_F(ModeSelectTest, TopPanel_DailyAndCupsAppearAfterACompletedLevel_TheDailyBonusOpensAndClaims) {
    // A fresh installation shows the sound settings but neither the daily nor the cups button.
    Open();
    auto* top = engine::FindObjectOfType<TopPanel>();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->settingButton && top->dailyButton && top->achievementButton);
    ASSERT_TRUE(top->dailyPanel && top->settingPanel && top->achievementPanel);
    EXPECT_TRUE(top->settingButton->gameObject->ActiveInHierarchy());
    EXPECT_FALSE(top->dailyButton->gameObject->ActiveSelf());
    EXPECT_FALSE(top->achievementButton->gameObject->ActiveSelf());
    // Each panel opens from its button and closes by its own close button.
    auto openAndClose = [&](engine::Component* button, engine::GameObject* panel, const std::string& close) {
        Press(button);
        // The top panel keeps at most one panel in nowShowPanel and sets it to null on closing.
        // The object itself has to be inactive too, by the end of the 0.4 s that Press waits.
        EXPECT_EQ(top->nowShowPanel.Get(), panel) << close;
        EXPECT_TRUE(panel->ActiveInHierarchy()) << close;
        engine::Transform* closeButton = panel->transform->Find(close);
        ASSERT_NE(closeButton, nullptr) << close;
        Press(closeButton->GetComponent<engine::Button>());
        EXPECT_EQ(top->nowShowPanel.Get(), nullptr) << close;
        EXPECT_FALSE(panel->ActiveSelf()) << close << " leaves the screen";
    };
    openAndClose(top->settingButton->_button.Get(), top->settingPanel->gameObject, "Window/CloseButton");

    // After the first completed level the next visit shows both buttons and opens the daily bonus,
    // which claims the day's reward.
    std::shared_ptr<LevelDataRecord> level;
    ASSERT_TRUE(GameDataAccess::TryGetCustom<LevelDataRecord>("CareerMode_Level1", level));
    // The record is completed before the scene is loaded again, because the buttons were already
    // settled for the visit above.
    level->SetIsCompleted(true);
    Open();
    // The second load makes a new top panel. The lambda holds this variable by reference, so after
    // the assignment it works on the new panel as well.
    top = engine::FindObjectOfType<TopPanel>();
    StepSeconds(3);  // the claim starts 0.3 s after the panel and pays after the cell's animation
    EXPECT_TRUE(top->dailyButton->gameObject->ActiveInHierarchy());
    EXPECT_TRUE(top->achievementButton->gameObject->ActiveInHierarchy());
    EXPECT_EQ(top->nowShowPanel.Get(), top->dailyPanel->gameObject);
    EXPECT_TRUE(DailyBonusControl::HasGotNomalReward());
    // The daily panel opened by itself and is closed by hand, so that the calls below start with
    // no panel shown.
    Press(top->dailyPanel->gameObject->transform->Find("Window/Close")->GetComponent<engine::Button>());
    EXPECT_EQ(top->nowShowPanel.Get(), nullptr);
    // The path to the close button is passed in because the panels do not place it alike.
    openAndClose(top->achievementButton->_button.Get(), top->achievementPanel.Get(), "Window/Header/CloseButton");
    openAndClose(top->dailyButton->_button.Get(), top->dailyPanel->gameObject, "Window/Close");
}

TEST_F(ModeSelectTest, RememberedPanel_ReopensAfterAFifthOfASecond_AndTheShopOpensTheTopPanelsShop) {
    // Set after SetUp has cleared the state. Open is not used, as it would wait past the moment
    // the test wants to look at.
    ModeScelectSceneNowPanel::GetSington()->nowPanel = ModeScelectSceneNowPanel::NowPanel::CareerMode;
    LoadScene("ModeSelect");
    // The panel is due at 0.2 s: at 0.1 s it must still be missing, and at 0.1 + 0.3 = 0.4 s it
    // must be there.
    StepSeconds(0.1);
    EXPECT_EQ(Screen<CareerModePanel>(WidgetName::CareerModePanel), nullptr);
    StepSeconds(0.3);
    EXPECT_NE(Screen<CareerModePanel>(WidgetName::CareerModePanel), nullptr);

    // The remembered value is set again for the second load. The shop is no mode panel, so the top
    // panel has to open it and the widget stack keeps its one screen.
    ModeScelectSceneNowPanel::GetSington()->nowPanel = ModeScelectSceneNowPanel::NowPanel::Shop;
    LoadScene("ModeSelect");
    StepSeconds(0.5);
    auto* top = engine::FindObjectOfType<TopPanel>();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->shopPanel, nullptr);
    EXPECT_EQ(top->nowShowPanel.Get(), top->shopPanel.Get());
    EXPECT_TRUE(top->shopPanel->ActiveSelf());
    EXPECT_EQ(WidgetManager::Instance()->nowStackSize(), 1) << "no mode panel for the shop";
}

TEST_F(ModeSelectTest, CareerLevel_ShortOfKeys_PaysTheMissingKeysInCash_CountsAndNeedsASecondPress) {
    auto level2 = Main::Sington()->GetNowModeLevelData("CareerMode_Level2");
    // A price of 3 keys with 1 in hand leaves 2 missing, so the cash asked for is 2 * rate.
    // Prices, stars and keys are set before the scene opens, so the icons are filled from them.
    level2->SetUnlockMoney(3);
    Main::Sington()->GetNowModeLevelData("CareerMode_Level1")->SetNowStars(2);
    User().SetTokenKey(1);
    const int money = User().GetMoney();
    // The cash for one key comes from the shop record, so the test follows the data and does not
    // fix an amount.
    const int rate = static_cast<int>(Main::Sington()->GetShopData("cash1")->GetCompare());
    Open();
    Press(Tile(0)->modeClickButton.Get());
    auto* career = Screen<CareerModePanel>(WidgetName::CareerModePanel);
    ASSERT_NE(career, nullptr);
    ASSERT_EQ(career->levelList.size(), 40u);
    EXPECT_EQ(career->introInfo->GetText(), Main::Sington()->GetModeData(1)->GetInfo());
    CareerModeIcon* one = career->Icon(0);
    CareerModeIcon* two = career->Icon(1);
    EXPECT_EQ(one->levelText->GetText(), "1");
    EXPECT_TRUE(one->Stars[0]->gameObject->ActiveSelf());
    EXPECT_TRUE(one->Stars[1]->gameObject->ActiveSelf());
    EXPECT_FALSE(one->Stars[2]->gameObject->ActiveSelf());
    EXPECT_EQ(two->levelText->GetText(), "") << "a locked level shows no number";
    // The star image of a locked level is scaled to nothing and not switched off.
    EXPECT_EQ(two->starImage->transform->LocalScale().x, 0.0f);
    EXPECT_EQ(two->priceText->GetText(), "3");

    // Too few keys open the cash offer in place of an unlock. No key is taken before the offer is
    // accepted.
    Press(two->clickButton.Get());
    ASSERT_NE(ModeBuyPop::sington, nullptr);
    EXPECT_EQ(ModeBuyPop::sington->info->GetText(), "Don't have enough Keys!Do you wanna unlock it now?");
    EXPECT_EQ(ModeBuyPop::sington->cashText->GetText(), std::to_string(2 * rate));
    EXPECT_EQ(engine::Prefs::GetInt("Mode1_nowlevel", -1), 2) << "the pressed level is stored, locked or not";
    EXPECT_EQ(User().GetTokenKey(), 1);

    // Taken just before the purchase, so the difference is this payment alone.
    const float spentBefore = Main::Sington()->GetAchievementData("Achievement11")->GetNowValue();
    // Accepting spends the one key and pays cash for the other two: 1 - 1 = 0 keys and money - 2 *
    // rate.
    ModeBuyPop::sington->OnBuy();
    Step();
    EXPECT_EQ(ModeBuyPop::sington, nullptr);
    EXPECT_EQ(User().GetMoney(), money - 2 * rate);
    EXPECT_EQ(User().GetTokenKey(), 0);
    EXPECT_TRUE(Main::Sington()->GetNowModeLevelData("CareerMode_Level2")->GetIsunlcok());
    // The icon pressed above is updated in place; the panel is not opened again.
    EXPECT_FALSE(two->islock);
    EXPECT_EQ(two->levelText->GetText(), "2");
    EXPECT_FLOAT_EQ(Main::Sington()->GetAchievementData("Achievement11")->GetNowValue(), spentBefore + 2 * rate)
        << "the cash counts toward the spend-cash achievement";
    // Level 1 comes unlocked and level 2 has just joined it, which makes 2.
    EXPECT_FLOAT_EQ(Main::Sington()->GetAchievementData("Achievement1")->GetNowValue(), 2.0f)
        << "the unlocked career levels are counted again";
    EXPECT_TRUE(Loading::loadName.empty()) << "an unlock never starts the level";

    // The unlock and the start take separate presses, and this second one starts the level.
    Press(two->clickButton.Get());
    EXPECT_EQ(Loading::loadName, "ingame");
}

TEST_F(ModeSelectTest, CareerLevel_EnoughKeysUnlockAtOnce_TooLittleCashForTheMissingKeysPaysNothing) {
    // One key is exactly the price of level 2, so the unlock goes through without the cash offer
    // and leaves no key for level 3.
    User().SetTokenKey(1);
    Open();
    Press(Tile(0)->modeClickButton.Get());
    auto* career = Screen<CareerModePanel>(WidgetName::CareerModePanel);
    ASSERT_NE(career, nullptr);
    CareerModeIcon* two = career->Icon(1);
    Press(two->clickButton.Get());
    EXPECT_EQ(ModeBuyPop::sington, nullptr);
    EXPECT_EQ(User().GetTokenKey(), 0);
    EXPECT_FALSE(two->islock);
    EXPECT_TRUE(Loading::loadName.empty());

    // Level 3 for 1 key with none left and no money: the cash dialog, nothing paid.
    User().SetMoney(10);
    CareerModeIcon* three = career->Icon(2);
    Press(three->clickButton.Get());
    ASSERT_NE(ModeBuyPop::sington, nullptr);
    // A second offer is raised while the first is still open, and one frame later just one may
    // remain. Otherwise a player could accept the same purchase twice.
    ModeBuyPop::AddInfo(three->gameObject, CareerModeIcon::kKeyShortage, "1", "OnCashBuy");
    Step();
    int pops = 0;
    for (auto* pop : engine::FindObjectsOfType<ModeBuyPop>()) pops += pop ? 1 : 0;
    EXPECT_EQ(pops, 1) << "a second pop-up replaces the first";
    // The money is checked when the offer is accepted, not when it is shown. After the refusal the
    // money, the icon and the record all have to be as before.
    ModeBuyPop::sington->OnBuy();
    Step();
    EXPECT_EQ(DialogText(), InfoWindowsCtrl::notEnoughMoney);
    EXPECT_EQ(User().GetMoney(), 10);
    EXPECT_TRUE(three->islock);
    EXPECT_FALSE(Main::Sington()->GetNowModeLevelData("CareerMode_Level3")->GetIsunlcok());
}

TEST_F(ModeSelectTest, CareerUnlockAll_UnlocksEveryLevelForFree) {
    Open();
    Press(Tile(0)->modeClickButton.Get());
    auto* career = Screen<CareerModePanel>(WidgetName::CareerModePanel);
    ASSERT_NE(career, nullptr);
    // The price is checked in keys: the count after the unlock has to match this one.
    const int keys = User().GetTokenKey();
    career->UnlockAll();
    EXPECT_TRUE(Logged().Contains("UnlockAll"));
    // The last of the 40 levels stands for the rest, checked both in the record and on its icon at
    // index 39.
    EXPECT_TRUE(Main::Sington()->GetNowModeLevelData("CareerMode_Level40")->GetIsunlcok());
    EXPECT_FALSE(career->Icon(39)->islock);
    EXPECT_EQ(User().GetTokenKey(), keys);
}

TEST_F(ModeSelectTest, CranePanel_PagesStopAtTheEnds_AndMarksTheCurrentLevel) {
    Open();
    Press(Tile(5)->modeClickButton.Get());
    auto* crane = Screen<CraneModePanel>(WidgetName::CraneModePanel);
    ASSERT_NE(crane, nullptr);
    ASSERT_NE(crane->selectType1, nullptr);
    // Two pages have the indexes 0 and 1. OnLeft counts up and stops at maxPage - 1 = 1, while
    // OnRight counts down and stops at 0, so the second call in each pair has to change nothing.
    crane->selectType1->maxPage = 2;
    crane->OnLeft();
    EXPECT_EQ(crane->selectType1->nowPage, 1);
    crane->OnLeft();
    EXPECT_EQ(crane->selectType1->nowPage, 1) << "the last page stays";
    // The button that can lead no further is blackened: the left one on the last page, the right
    // one on the first.
    EXPECT_EQ(crane->leftButton->gameObject->GetComponent<engine::Image>()->GetColor().r, 0.0f);
    crane->OnRight();
    crane->OnRight();
    EXPECT_EQ(crane->selectType1->nowPage, 0);
    EXPECT_EQ(crane->rightButton->gameObject->GetComponent<engine::Image>()->GetColor().r, 0.0f);

    // Levels count from 1 and icons from 0, so level 3 is marked on Icon(2) and its neighbour
    // stays unmarked.
    Main::Sington()->GetNowModeData()->SetNowlevel(3);
    crane->FreshMapPositionOver();
    EXPECT_TRUE(crane->Icon(2)->choosed);
    EXPECT_FALSE(crane->Icon(1)->choosed);
    // The crane panel has 20 levels, so 99 has no icon. The panel has to log that and go on, not
    // reach past its list.
    Main::Sington()->GetNowModeData()->SetNowlevel(99);
    crane->FreshMapPositionOver();
    EXPECT_TRUE(Logged().Contains("carries no crane-mode icon; skipped"));
}

}  // namespace
