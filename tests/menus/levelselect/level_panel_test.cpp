// The level and map panel as shipped (UI/LevelPanel) over the shipped game data: the first map is
// chosen at start, a map card lists its levels with their stars and locks, an unlocked level
// button stores the level and opens "ingame", locked maps and levels change nothing, and a map
// bought on its card (already chosen or not) lists its levels at once.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/loading.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/ui/info_windows_ctrl.h"
#include "menus/levelselect/level_and_scene_panel_control.h"
#include "menus/levelselect/level_icon.h"
#include "menus/levelselect/level_select.h"
#include "menus/levelselect/scene_button.h"
#include "menus/levelselect/scene_select.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/store_commits.h"

namespace {

// The panel prefab stands under a canvas built in code, without a scene. Tests change records
// before Open, then reach the map half and the level half of the panel through the small accessors
// below.
class LevelPanelTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The name is static and outlives a test, so a level opened by an earlier test in the same
        // process would otherwise break the checks that nothing was loaded.
        Loading::loadName.clear();
        main = Main::Sington();
        canvas = Create("Canvas");
        canvas->SetTag("Parent");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    // The panel made and started (its Start runs on the first frame).
    void Open() {
        auto* prefab = engine::Resources::Load<engine::GameObject>("UI/LevelPanel");
        ASSERT_NE(prefab, nullptr);
        panel = engine::Instantiate(prefab, canvas->transform);
        Step();
    }
    // Tests that send clicks through the event system show the panel first and give it half a
    // second of frames. Tests that call the handlers directly do without it.
    void ShowPanel() {
        LevelAndScenePanelControl::instance()->Show();
        StepSeconds(0.5);
    }
    _SceneSelect* Maps() const { return panel->GetComponent<_SceneSelect>(); }
    _LevelSelect* Levels() const { return panel->GetComponent<_LevelSelect>(); }
    _SceneButton* Card(int i) const { return Maps()->sceneButtons[static_cast<size_t>(i)].Get(); }
    _LevelIcon* Button(int i) const { return Levels()->levelItems[static_cast<size_t>(i)].Get(); }
    // Takes the number each button holds, in grid order, so one comparison checks the count, the
    // levels and their order.
    std::vector<int> ListedNumbers() const {
        std::vector<int> numbers;
        for (auto& icon : Levels()->levelItems) numbers.push_back(icon->level);
        return numbers;
    }
    // Ten consecutive numbers, one for each button of the shipped grid: Range(11) is 11 to 20, the
    // levels of the second map.
    static std::vector<int> Range(int first) {
        std::vector<int> numbers;
        for (int n = first; n < first + 10; ++n) numbers.push_back(n);
        return numbers;
    }
    // The outline marks the chosen card, whether its map is locked or not.
    bool Outlined(int i) const { return Card(i)->outline->Enabled(); }

    Main* main = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(LevelPanelTest, LevelPanel_StartChoosesTheFirstMapAndListsItsLevels) {
    // The stored map differs from the first card on purpose: only then can the test tell that the
    // start highlights the first card without writing its map over the stored one.
    main->GetUserData()->SetNowScene("scene3");
    // Two stars are given before the panel opens, so the first two star images have to be on and
    // the third off.
    main->GetNowModeLevelData("CareerMode_Level1")->SetNowStars(2);
    Open();

    EXPECT_FALSE(Logged().Contains("LevelPanel.prefab.json")) << "the prefab reads without a warning";
    ASSERT_EQ(Maps()->sceneButtons.size(), 4u);
    // The choice is held in nowButton and shown by the outline, and the two have to agree.
    EXPECT_EQ(Maps()->nowButton.Get(), Card(0));
    EXPECT_TRUE(Outlined(0));
    EXPECT_FALSE(Outlined(1));
    EXPECT_EQ(main->GetUserData()->GetNowScene(), "scene3") << "the start reads and keeps the stored map";

    EXPECT_EQ(Card(0)->sceneName->GetText(), "Downtown");
    EXPECT_EQ(Card(3)->sceneName->GetText(), "Mountain Pass");
    EXPECT_FALSE(Card(0)->lockImage->ActiveSelf());
    EXPECT_TRUE(Card(1)->lockImage->ActiveSelf());
    // A locked map's picture is darkened to half, an unlocked one keeps its full colour.
    EXPECT_FLOAT_EQ(Card(1)->view->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(Card(0)->view->GetColor().r, 1.0f);
    ASSERT_NE(Card(1)->view->sprite, nullptr) << "the map's picture comes from Icon/";

    EXPECT_EQ(ListedNumbers(), Range(1));
    EXPECT_FALSE(Button(0)->islock);
    EXPECT_FALSE(Button(0)->lockImage->gameObject->ActiveSelf());
    EXPECT_EQ(Button(0)->levelText->GetText(), "1");
    EXPECT_TRUE(Button(0)->stars[0]->Enabled());
    EXPECT_TRUE(Button(0)->stars[1]->Enabled());
    EXPECT_FALSE(Button(0)->stars[2]->Enabled());
    EXPECT_TRUE(Button(1)->islock);
    EXPECT_TRUE(Button(1)->lockImage->gameObject->ActiveSelf());
    EXPECT_EQ(Button(9)->levelText->GetText(), "10");
}

TEST_F(LevelPanelTest, LevelPanel_PressingAnUnlockedLevelStoresItAndOpensTheLevel) {
    // Earlier play left another level current.
    main->GetUserData()->SetNowlevel(7);
    // The current level is held in two records, the user's and the mode's. Both start at 7, so a
    // press that updates just one of them is caught.
    main->GetNowModeData()->SetNowlevel(7);
    Open();
    ShowPanel();
    ASSERT_TRUE(LevelAndScenePanelControl::instance()->isShow);

    // The click itself is accepted on a locked level: the button is live and its handler is what
    // refuses. The stored level therefore has to stay 7.
    ASSERT_TRUE(engine::EventSystem::SimulateClick(Button(1)->gameObject)) << "a locked level's button";
    Step();
    // The default of -1 is no level number, so a missing entry cannot pass for a stored one.
    EXPECT_EQ(engine::Prefs::GetInt("UserData_nowlevel", -1), 7);
    EXPECT_TRUE(Loading::loadName.empty());

    ASSERT_TRUE(engine::EventSystem::SimulateClick(Button(0)->gameObject));
    Step();
    EXPECT_EQ(engine::Prefs::GetInt("UserData_nowlevel", -1), 1);
    // The mode's copy goes to the store under its own key, beside the user's.
    EXPECT_EQ(engine::Prefs::GetInt("Mode1_nowlevel", -1), 1);
    EXPECT_EQ(main->GetNowModeData()->GetNowlevel(), 1);
    EXPECT_EQ(Loading::loadName, "ingame");
}

TEST_F(LevelPanelTest, LevelPanel_LockedMapIsHighlightedButChangesNothingElse) {
    Open();
    // The handler is called directly, so the panel need not be shown. Choosing a locked map moves
    // the highlight but neither the stored map nor the grid.
    Card(1)->OnClick();
    EXPECT_EQ(Maps()->nowButton.Get(), Card(1));
    EXPECT_TRUE(Outlined(1));
    EXPECT_FALSE(Outlined(0));
    EXPECT_EQ(main->GetUserData()->GetNowScene(), "scene1");
    EXPECT_EQ(ListedNumbers(), Range(1)) << "the grid keeps the levels listed before";

    // The same card again: nothing moves; an unlocked one stores its map again.
    Card(1)->OnClick();
    EXPECT_TRUE(Outlined(1));
    EXPECT_EQ(ListedNumbers(), Range(1));
    // The first click moves the choice back to the unlocked map, and the second lands on the card
    // already chosen.
    Card(0)->OnClick();
    Card(0)->OnClick();
    EXPECT_TRUE(Outlined(0));
    EXPECT_EQ(main->GetUserData()->GetNowScene(), "scene1");
    EXPECT_EQ(ListedNumbers(), Range(1));
}

TEST_F(LevelPanelTest, LevelPanel_AnUnlockedMapListsItsOwnLevels) {
    // Level 12 and its map are both unlocked before the panel opens, since each has a lock of its
    // own. The second map starts at 11, so level 12 sits on the button at index 1.
    main->GetNowModeLevelData("CareerMode_Level12")->SetIsunlcok(true);
    auto harbour = GameDataAccess::TryGetCustom<SceneDataRecord>("scene2");
    harbour->SetIsunlcok(true);
    Open();
    Card(1)->OnClick();
    EXPECT_EQ(main->GetUserData()->GetNowScene(), "scene2");
    EXPECT_EQ(ListedNumbers(), Range(11));
    EXPECT_EQ(Button(1)->levelText->GetText(), "12");
    EXPECT_FALSE(Button(1)->islock);

    // From here the press goes through the event system, so the panel has to be shown first.
    ShowPanel();
    ASSERT_TRUE(engine::EventSystem::SimulateClick(Button(1)->gameObject));
    Step();
    EXPECT_EQ(main->GetUserData()->GetNowlevel(), 12);
    EXPECT_EQ(main->GetNowModeData()->GetNowlevel(), 12);
}

TEST_F(LevelPanelTest, LevelPanel_BuyingTheChosenMapListsItsLevels) {
    Open();
    // The locked map is chosen before it is bought. The purchase then happens on the current card,
    // where no change of choice would list the levels; the purchase has to do so itself.
    Card(1)->OnClick();
    ASSERT_EQ(ListedNumbers(), Range(1));

    // 2000 in hand, the harbour costs 5000: the shop is offered and nothing is paid.
    Card(1)->BuyYes();
    EXPECT_EQ(main->GetUserData()->GetMoney(), 2000);
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->GetText(), "Not enough cash!\nDo you want to buy some?");
    EXPECT_FALSE(Card(1)->data->GetIsunlcok());

    main->GetUserData()->SetMoney(6000);
    // Counted after the money is set, so that write stays out of the difference. The purchase
    // takes 6000 - 5000 = 1000, and the payment and the unlock have to share one commit: a stop
    // between two commits could leave the money gone and the map still locked.
    int commits = testing_support::StoreCommits(DataDir());
    Card(1)->BuyYes();
    EXPECT_EQ(testing_support::StoreCommits(DataDir()) - commits, 1) << "the money and the map in one step";
    EXPECT_EQ(main->GetUserData()->GetMoney(), 1000);
    // The record is fetched again by its key and not read from the card.
    EXPECT_TRUE(GameDataAccess::TryGetCustom<SceneDataRecord>("scene2")->GetIsunlcok()) << "saved at once";
    EXPECT_EQ(main->GetUserData()->GetNowScene(), "scene2");
    EXPECT_FALSE(Card(1)->lockImage->ActiveSelf());
    EXPECT_TRUE(Outlined(1));
    EXPECT_EQ(ListedNumbers(), Range(11)) << "the card was already chosen; its levels show all the same";
}

TEST_F(LevelPanelTest, LevelPanel_UnlockingAnotherCardSelectsIt) {
    Open();
    // The unlock is reported without a payment, on a card that is not the current one. Card 2
    // stands for scene3, so the choice, the stored map and the grid from 21 all have to follow.
    Card(2)->SuccessUnlockScene();
    EXPECT_EQ(Maps()->nowButton.Get(), Card(2));
    EXPECT_TRUE(Outlined(2));
    EXPECT_EQ(main->GetUserData()->GetNowScene(), "scene3");
    EXPECT_EQ(ListedNumbers(), Range(21));
}

// A grid and a card row built in code around the shipped records, larger than the data.
class LevelPanelSurplusTest : public testing_support::SceneFixture {};

TEST_F(LevelPanelSurplusTest, LevelPanel_SurplusButtonsAndCardsAreHidden) {
    Main::Sington();
    auto* root = Create("Panel");
    auto* maps = root->AddComponent<_SceneSelect>();
    auto* levels = root->AddComponent<_LevelSelect>();
    // Each half refers to the other, and both references are set before the first frame, when the
    // components start.
    maps->levelSelect = levels;
    levels->sceneSelect = maps;
    // Five cards face four maps and twelve buttons face the ten levels of the last map, so both
    // lists run over. The test fills just the object lists; sceneButtons and levelItems are filled
    // by the components.
    for (int i = 0; i < 5; ++i) maps->sceneList.emplace_back(Create("Card" + std::to_string(i)));
    for (auto& card : maps->sceneList) card->AddComponent<_SceneButton>();
    for (int i = 0; i < 12; ++i) {
        auto* button = Create("Level" + std::to_string(i));
        button->AddComponent<_LevelIcon>();
        levels->levelList.emplace_back(button);
    }
    Step();
    // Index 4 is the fifth card, the one without a map.
    EXPECT_FALSE(maps->sceneList[4]->ActiveSelf());
    EXPECT_TRUE(Logged().Contains("5 map cards for 4 maps"));

    // The mountain map has ten levels for twelve buttons.
    maps->sceneButtons[3]->data->SetIsunlcok(true);
    maps->sceneButtons[3]->OnClick();
    EXPECT_TRUE(Logged().Contains("map scene4 has 10 levels for 12 buttons"));
    // The fourth map holds levels 31 to 40, so index 9 carries the last one and indexes 10 and 11
    // have nothing to show.
    EXPECT_EQ(levels->levelItems[9]->level, 40);
    EXPECT_TRUE(levels->levelList[9]->ActiveSelf());
    EXPECT_FALSE(levels->levelList[10]->ActiveSelf());
    EXPECT_FALSE(levels->levelList[11]->ActiveSelf());

    // Back on the first map, which has more levels than buttons, every button shows again.
    maps->sceneButtons[0]->OnClick();
    // The click before hid this button, so listing a longer map has to switch buttons on again as
    // well as off.
    EXPECT_TRUE(levels->levelList[11]->ActiveSelf());
}

}  // namespace
