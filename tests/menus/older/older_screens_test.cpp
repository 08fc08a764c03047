// The older level and map scenes and the crane cargo preview as shipped, over the shipped game
// data: the level map lists every level with its number, stars and lock and scrolls the current
// level to its origin; the map screen chooses the stored map, highlights only its card, shows it
// big with its description, and buys a map once through SpendCash; the cargo preview makes one
// model per crane level, darkens the uncompleted ones and pages within its ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "engine/ui/event_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/loading.h"
#include "framework/data/main.h"
#include "framework/ui/info_windows_ctrl.h"
#include "framework/ui/widget_manager.h"
#include "menus/garage_old/garage_old.h"
#include "menus/modes/crane_mode_panel.h"
#include "menus/modes/crane_mode_pro.h"
#include "menus/older/crane_model_show_camera_info.h"
#include "menus/older/crane_model_show_panel.h"
#include "menus/older/level_icon.h"
#include "menus/older/level_select.h"
#include "menus/older/map_view_info.h"
#include "menus/older/scene_button.h"
#include "menus/older/scene_select.h"
#include "menus/unlockall/unlock_animate.h"
#include "tests/support/game_data_scene_fixture.h"

namespace {

// Drives the screens over the loaded game data, by calling component methods or by simulated
// pointer input, and reads results from component fields, the stored records and
// Loading::loadName. The tests write the records they depend on before LoadScene, so a screen
// finds them already in place when it sets itself up. Time passes only through Step and
// StepSeconds, so each wait is chosen to fall before or after an animation's end.
class OlderScreensTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        // loadName is static and outlives a test, so a name left by an earlier one could satisfy a
        // later check for "ingame" or "Garage".
        Loading::loadName.clear();
    }
    // Dereferences without a check, so Main and its user data must already exist.
    static UserDataRecord& User() { return *Main::Sington()->GetUserData(); }
    // Goes through the component's transform, so it works for an icon, a card or a RectTransform
    // itself. Callers use the result unchecked, so pass only objects laid out as UI.
    static engine::RectTransform* Rect(engine::Component* component) {
        return engine::ComponentCast<engine::RectTransform>(component->transform);
    }
    // A press, a move of `delta` screen pixels (y up) over half a second and a release.
    void Drag(engine::GameObject* object, engine::Vector2 delta) {
        // A failed ASSERT here leaves only this helper, not the calling test. The wait of 0.7 s
        // outlasts the 0.5 s drag, so the release is also over before the caller reads any
        // position.
        ASSERT_TRUE(engine::EventSystem::SimulateDrag(object, delta, 0.5f));
        StepSeconds(0.7);
    }
};

// Level numbers count from 1 and Icon() from 0: level 7 is Icon(6), level 12 is Icon(11), and
// Icon(1) is level 2, which stays locked because only level 7's record is changed here.
TEST_F(OlderScreensTest, LevelMap_ListsEveryLevelAndScrollsTheCurrentOneToItsOrigin) {
    User().SetNowlevel(12);
    Main::Sington()->GetNowModeLevelData("CareerMode_Level7")->SetIsunlcok(true);
    Main::Sington()->GetNowModeLevelData("CareerMode_Level7")->SetNowStars(3);
    LoadScene("LevelSelect");
    Step();
    auto* map = engine::FindObjectOfType<LevelSelect>();
    ASSERT_NE(map, nullptr);
    // Compared with the data's own key count, so adding levels to the game data does not break the
    // test.
    ASSERT_EQ(map->levelList.size(), Main::Sington()->GetKeysBySchema("LevelData").size());
    LevelIcon* seven = map->Icon(6);
    EXPECT_FALSE(seven->islock);
    EXPECT_EQ(seven->levelText->GetText(), "7");
    for (auto& star : seven->starImages) EXPECT_TRUE(star->gameObject->ActiveSelf());
    EXPECT_TRUE(map->Icon(1)->islock);
    EXPECT_FALSE(map->Icon(1)->levelText->Enabled());
    EXPECT_TRUE(map->LockFreemodeImage->ActiveSelf()) << "the free mode never opens from here";
    EXPECT_EQ(map->Task1Text->GetText(), Main::Sington()->GetNowModeLevelData("CareerMode_Level12")->GetMission1());

    auto* icon = engine::ComponentCast<engine::RectTransform>(map->Icon(11)->transform);
    // Long enough for the scroll to finish. The level sits at the origin when the panel's offset
    // cancels the icon's: an icon at (300, -80) needs the panel at (-300, 80).
    StepSeconds(1.6);
    EXPECT_NEAR(map->mapPanel->anchoredPosition.x, -icon->anchoredPosition.x, 0.5f);
    EXPECT_NEAR(map->mapPanel->anchoredPosition.y, -icon->anchoredPosition.y, 0.5f);

    // Choosing a level does two things: it names the scene to load and replaces the stored current
    // level, 12, with the tapped one.
    seven->OnClick();
    EXPECT_EQ(Loading::loadName, "ingame");
    EXPECT_EQ(Main::Sington()->GetNowModeData()->GetNowlevel(), 7);
}

TEST_F(OlderScreensTest, LevelMap_TheFingerDragsItWithinItsRows_SoEveryLevelCanBeReachedAndTapped) {
    User().SetNowlevel(1);
    LoadScene("LevelSelect");
    // Lets the opening scroll to level 1 run out, so that the drags below start from a map at
    // rest.
    StepSeconds(1.6);
    auto* map = engine::FindObjectOfType<LevelSelect>();
    ASSERT_NE(map, nullptr);
    engine::GameObject* view = engine::GameObject::Find("Canvas/MapView");
    ASSERT_NE(view, nullptr);
    // Measured once, because a drag moves mapPanel inside the view while the view itself stays
    // put.
    const engine::Rect shown = engine::ComponentCast<engine::RectTransform>(view->transform)->ScreenRect();
    const size_t last = map->levelList.size() - 1;
    // True only when the whole icon lies inside the view. The half pixel on each side absorbs
    // rounding, since an icon stopped exactly at the edge must still count.
    auto inView = [&](size_t i) {
        const engine::Rect icon = Rect(map->Icon(i))->ScreenRect();
        return icon.x >= shown.x - 0.5f && icon.XMax() <= shown.XMax() + 0.5f && icon.y >= shown.y - 0.5f &&
               icon.YMax() <= shown.YMax() + 0.5f;
    };
    ASSERT_TRUE(inView(0));
    ASSERT_FALSE(inView(last)) << "the last row starts out of sight";

    // Up past the end: the last row stops at the view's bottom edge and the first is gone.
    Drag(view, {0, 900});
    EXPECT_TRUE(inView(last));
    // The eighth icon from the end must show as well, so the check covers more of the map's end
    // than its final icon. The index is unsigned, so the map needs at least eight levels.
    EXPECT_TRUE(inView(last - 7));
    EXPECT_FALSE(inView(0));
    EXPECT_NEAR(Rect(map->Icon(last))->ScreenRect().y, shown.y, 1.0f) << "the map stops where its last row ends";

    // Back down past the start: the first row returns to the top-left.
    Drag(view, {0, -900});
    EXPECT_TRUE(inView(0));
    EXPECT_NEAR(map->mapPanel->anchoredPosition.y, 0.0f, 0.01f);
    EXPECT_NEAR(map->mapPanel->anchoredPosition.x, 0.0f, 0.01f) << "the map has no columns beyond the view";

    // Up again, and a tap on a level of the last row counts as a tap.
    Drag(view, {0, 900});
    ASSERT_TRUE(inView(last));
    // The tap below has to open a level, so the test stops here if the game data holds the last
    // level locked.
    ASSERT_FALSE(map->Icon(last)->islock);
    // Cleared just before the tap, so that the name found afterwards can come only from the tap
    // and not from one of the drags.
    Loading::loadName.clear();
    // Sent through the event system rather than by calling OnClick, so the tap takes the same
    // input path as the drags before it.
    ASSERT_TRUE(engine::EventSystem::SimulateClick(map->Icon(last)->gameObject));
    Step(2);
    EXPECT_EQ(Loading::loadName, "ingame");
}

TEST_F(OlderScreensTest, LevelMap_ADragStopsTheScrollToTheCurrentLevel) {
    User().SetNowlevel(12);
    LoadScene("LevelSelect");
    // Short of the 1.6 s the other tests allow for the scroll, so the map is caught on its way.
    StepSeconds(0.3);
    auto* map = engine::FindObjectOfType<LevelSelect>();
    ASSERT_NE(map, nullptr);
    const engine::Vector2 before = map->mapPanel->anchoredPosition;
    ASSERT_NE(before.x, 0.0f) << "the scroll has begun";
    // The finger moves only vertically, so any later horizontal travel towards level 12 would be
    // the scroll's own.
    Drag(engine::GameObject::Find("Canvas/MapView"), {0, -30});
    // Together with the drag's 0.7 s this exceeds the time a full scroll needs, so a scroll that
    // had survived the drag would have arrived by now.
    StepSeconds(1.5);
    // Where the finger left it, not where the scroll was heading.
    EXPECT_GT(map->mapPanel->anchoredPosition.x, -Rect(map->Icon(11))->anchoredPosition.x + 20);
}

TEST_F(OlderScreensTest, MapScreen_APressOnALockedCardShakesTheBigViewsLock) {
    // Another map is stored as chosen, so the press on the third card below is a real change of
    // choice and not a second press on the chosen card.
    User().SetNowScene("scene1");
    LoadScene("SceneSelect");
    Step(2);
    auto* screen = engine::FindObjectOfType<SceneSelect>();
    auto* big = engine::FindObjectOfType<MapViewInfo>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->cards.size(), 4u);
    ASSERT_FALSE(screen->cards[2]->data->GetIsunlcok());
    engine::Transform* lock = big->lockImage->transform;
    engine::Transform* picture = big->view->transform;
    // Both resting scales are taken before the press, since the springs change them and must
    // return to exactly these values.
    const float lockScale = lock->LocalScale().x;
    const float pictureScale = picture->LocalScale().x;

    // The springs overshoot and settle: a part in motion is off its start scale.
    auto moving = [](engine::Transform* part, float scale) { return std::abs(part->LocalScale().x - scale) > 0.02f; };
    ASSERT_TRUE(engine::EventSystem::SimulateClick(screen->cards[2]->gameObject));
    // Two frames are enough for the picture's spring to show, yet must stay within the lock's 0.1
    // s delay. A longer frame step would upset the check that the lock is still at rest.
    Step(2);
    EXPECT_EQ(User().GetNowScene(), "scene3");
    EXPECT_TRUE(big->lockImage->Enabled());
    // The chosen card's unlock controls stand at their places beside the big view.
    for (auto [control, place] : {std::pair{screen->cards[2]->buyButton.Get(), "Canvas/BuyPosition1"},
                                  std::pair{screen->cards[2]->buyButton2.Get(), "Canvas/BuyPosition2"}}) {
        // Centres are compared on the screen, so the control and its marker may have different
        // parents, sizes or pivots.
        const engine::Vector2 at = Rect(control->GetComponent<engine::RectTransform>())->ScreenRect().Center();
        const engine::Vector2 want = Rect(engine::GameObject::Find(place)->GetComponent<engine::RectTransform>())->ScreenRect().Center();
        EXPECT_NEAR(at.x, want.x, 1.0f) << place;
        EXPECT_NEAR(at.y, want.y, 1.0f) << place;
    }
    EXPECT_TRUE(moving(picture, pictureScale)) << "the picture springs first";
    EXPECT_FALSE(moving(lock, lockScale)) << "the lock waits its 0.1 s";
    // Added to the two frames already run, this takes the lock past its delay and into its spring.
    StepSeconds(0.1);
    EXPECT_TRUE(moving(lock, lockScale)) << "then the lock";
    StepSeconds(0.7);
    EXPECT_NEAR(lock->LocalScale().x, lockScale, 1e-3f);
    EXPECT_NEAR(picture->LocalScale().x, pictureScale, 1e-3f);
    // Exactly one such component is found after the press, so choosing a card leaves no additional
    // one behind.
    EXPECT_EQ(engine::FindObjectsOfType<UnlockAnimate>().size(), 1u);
}

// Follows one locked map from being the stored choice, through its purchase, to opening the
// garage. The order matters: the last clicks on the third card rely on the purchase having
// unlocked it.
TEST_F(OlderScreensTest, MapScreen_ChoosesTheStoredMap_BuysOnceAndShowsTheLockedOneChosen) {
    User().SetNowScene("scene3");
    LoadScene("SceneSelect");
    Step(2);
    auto* screen = engine::FindObjectOfType<SceneSelect>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->cards.size(), 4u);
    SceneButton* third = screen->cards[2].Get();
    EXPECT_EQ(screen->nowButton.Get(), third);
    // Checks all four cards, so a highlight left on a card that is not chosen fails as surely as a
    // missing one.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(screen->cards[i]->outLine->gameObject->ActiveSelf(), i == 2);
    EXPECT_EQ(screen->info->GetText(), third->data->GetInfo());
    auto* big = engine::FindObjectOfType<MapViewInfo>();
    EXPECT_EQ(big->name->GetText(), third->sceneName->GetText());
    EXPECT_TRUE(big->lockImage->Enabled());
    // A locked map's picture is dimmed to half brightness, beside the lock drawn over it.
    EXPECT_FLOAT_EQ(big->view->GetColor().r, 0.5f);
    EXPECT_EQ(third->sceneName->GetText(), "INDUSTRIAL PARK");
    // Only the chosen card's unlock controls are in sight.
    EXPECT_GT(third->buyButton->transform->Position().y, -1000.0f);
    // A locked card that is not chosen has its button moved far below the scene, under y -1000,
    // whereas an unlocked card's button is switched off.
    EXPECT_LT(screen->cards[1]->buyButton->transform->Position().y, -1000.0f);
    EXPECT_FALSE(screen->cards[0]->buyButton->ActiveSelf()) << "an unlocked map shows no unlock controls";
    int shown = 0;
    // A card may have no buyButton, so the reference is tested before it is used.
    for (auto* card : engine::FindObjectsOfType<SceneButton>()) shown += card->buyButton && card->buyButton->ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "only the chosen locked map's controls";

    const int price = third->data->GetMoney();
    // The balance is set to exactly the price, so one purchase must leave zero.
    User().SetMoney(price);
    // The spending achievement may already hold a value, so its start is noted and the purchase is
    // checked as an increase by the price.
    const float spent = Main::Sington()->GetAchievementData("Achievement11")->GetNowValue();
    // OnBuy only raises the question; the money moves once the window's OnYes is called.
    third->OnBuy();
    ASSERT_NE(InfoWindowsCtrl::sington, nullptr);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->GetText(), SceneButton::kUnlockQuestion);
    InfoWindowsCtrl::sington->OnYes();
    Step();
    EXPECT_EQ(User().GetMoney(), 0);
    EXPECT_TRUE(third->data->GetIsunlcok());
    EXPECT_FLOAT_EQ(Main::Sington()->GetAchievementData("Achievement11")->GetNowValue(), spent + static_cast<float>(price));
    EXPECT_FALSE(big->lockImage->Enabled());
    // Calls the confirmed purchase directly, without the question, to reach the case of a map that
    // is already owned.
    third->BuyYes();
    EXPECT_EQ(User().GetMoney(), 0) << "an owned map is not charged again";

    // A locked card becomes the chosen one; the chosen unlocked card pressed again opens the garage.
    screen->cards[1]->OnClick();
    EXPECT_EQ(User().GetNowScene(), "scene2");
    EXPECT_EQ(screen->nowButton.Get(), screen->cards[1].Get());
    EXPECT_TRUE(Loading::loadName.empty());
    // The second card is the chosen one now, so this first press only moves the choice back to the
    // third and loads nothing. The next press finds it chosen and unlocked, and opens the garage.
    third->OnClick();
    EXPECT_TRUE(Loading::loadName.empty());
    third->OnClick();
    EXPECT_EQ(Loading::loadName, "Garage");
}

TEST_F(OlderScreensTest, CargoPreview_OneModelPerCraneLevel_UncompletedDark_PagesStopAtTheEnds) {
    // Three of the twenty crane levels are completed, which leaves the 17 dark models counted
    // below.
    for (int n : {1, 2, 3}) Main::Sington()->GetNowModeLevelData("ConstructionCrane_Level" + std::to_string(n))->SetIsCompleted(true);
    Main::Sington()->SetNowMode(6);
    LoadScene("ModeSelect");
    StepSeconds(0.5);
    // The cast gives null both when nothing was pushed and when the widget is of another type, so
    // the one assertion below covers both cases.
    auto* crane = dynamic_cast<CraneModePanel*>(
        Orbix::Widget::WidgetManager::Instance()->Push(Orbix::Widget::WidgetName::CraneModePanel, true, true, false, false, true));
    ASSERT_NE(crane, nullptr);
    StepSeconds(0.5);
    auto* cargo = crane->gameObject->GetComponentInChildren<CraneModelShowPanel>();
    ASSERT_NE(cargo, nullptr);
    ASSERT_EQ(cargo->allModel, 20);
    ASSERT_EQ(cargo->modelShows.size(), 20u);
    int dark = 0;
    for (auto& model : cargo->modelShows) {
        ASSERT_NE(model, nullptr);
        // Inactive children are included, because only the current page's model is active and the
        // other nineteen have to be examined too.
        auto renderers = model->GetComponentsInChildren<engine::MeshRenderer>(true);
        ASSERT_FALSE(renderers.empty());
        if (renderers[0]->GetMaterial()->GetColor("_Color").r == 0.0f) ++dark;
    }
    EXPECT_EQ(dark, 17);
    // Gives the index of the active model only when exactly one is active. None or several give
    // -1, so each comparison below also proves that the other models are hidden.
    auto active = [&] {
        int count = 0, at = -1;
        for (size_t i = 0; i < cargo->modelShows.size(); ++i)
            if (cargo->modelShows[i]->ActiveSelf()) ++count, at = static_cast<int>(i);
        return count == 1 ? at : -1;
    };
    EXPECT_EQ(active(), 0);
    // Already at the first model, so the press must neither wrap round to the last nor leave the
    // range.
    cargo->OnLeft();
    EXPECT_EQ(active(), 0);
    EXPECT_FALSE(cargo->leftButton->ActiveSelf());
    cargo->OnRight();
    EXPECT_EQ(active(), 1);
    EXPECT_TRUE(cargo->leftButton->ActiveSelf());
    // From index 1, 18 presses reach the last model, 19. The other 12 must change nothing.
    for (int i = 0; i < 30; ++i) cargo->OnRight();
    EXPECT_EQ(active(), 19);
    EXPECT_FALSE(cargo->rightButton->ActiveSelf());
    EXPECT_TRUE(cargo->isShow);
    cargo->OnShow();
    EXPECT_FALSE(cargo->isShow);
    cargo->OnShow();
    EXPECT_TRUE(cargo->isShow);
}

TEST_F(OlderScreensTest, CargoPreview_InTheCraneLevel_ShowsOnlyTheCurrentLevelsModelThroughItsOwnCamera) {
    engine::Settings::Set("weather.forcePreset", 1);
    Main::Sington()->GetModeData(6)->SetIsunlcok(true);
    Main::Sington()->SetNowMode(6);
    auto mode = Main::Sington()->GetNowModeData();
    // The level is entered without a menu choosing it, so the current number and the current level
    // record are both set by hand and must name the same level.
    mode->SetNowlevel(4);
    mode->SetNowLevelData(Main::Sington()->GetNowModeLevelData("ConstructionCrane_Level4"));
    LoadScene("ingame");
    StepSeconds(1.0);
    CraneModelShowPanel* cargo = nullptr;
    // The scene may hold more than one such panel, so the inGame flag picks the one that belongs
    // to the level.
    for (auto* panel : engine::FindObjectsOfType<CraneModelShowPanel>())
        if (panel->inGame) cargo = panel;
    ASSERT_NE(cargo, nullptr) << "no cargo preview in the crane level";
    ASSERT_EQ(cargo->modelSpace->ChildCount(), 1);
    // Searching backwards from position 0 succeeds only for a prefix, so a copy whose name adds a
    // suffix to the view path still matches.
    EXPECT_EQ(cargo->modelSpace->GetChild(0)->gameObject->Name().rfind(mode->GetNowLevelData()->GetViewPath(), 0), 0u)
        << cargo->modelSpace->GetChild(0)->gameObject->Name();
    EXPECT_TRUE(cargo->modelSpace->GetChild(0)->gameObject->ActiveInHierarchy());
    // The preview's own camera draws into the picture's texture, and the level's main camera is
    // not that camera.
    auto* info = cargo->gameObject->GetComponent<CraneModelShowCameraInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->camera, nullptr);
    ASSERT_NE(info->preview, nullptr);
    EXPECT_TRUE(info->preview->gameObject->ActiveInHierarchy());
    EXPECT_EQ(info->preview->texture.Get(), info->camera->targetTexture.Get());
    // The camera must sit below a cargo panel in the hierarchy, which a separate scene camera
    // would not.
    EXPECT_NE(info->camera->gameObject->GetComponentInParent<CraneModelShowPanel>(), nullptr) << "the camera is not the stage's";
    EXPECT_NEAR((info->camera->transform->LocalPosition() - info->targetPosition).Magnitude(), 0.0f, 1e-3f);
    ExpectNothingLoggedAbove(engine::LogLevel::Info, "sound");
}

TEST_F(OlderScreensTest, CareerPro_FromTheOlderGarage_ListsTheCareerLevelsPagesToTheCurrentOneAndShowsTheStars) {
    // Three stars here and two on level 2 give the 5 in the fill checked below, which also relies
    // on the other career levels starting without stars.
    Main::Sington()->GetNowModeLevelData("CareerMode_Level1")->SetNowStars(3);
    Main::Sington()->GetNowModeLevelData("CareerMode_Level2")->SetIsunlcok(true);
    Main::Sington()->GetNowModeLevelData("CareerMode_Level2")->SetNowStars(2);
    Main::Sington()->GetNowModeData()->SetNowlevel(11);
    LoadScene("GarageOld");
    StepSeconds(0.3);
    auto* garage = engine::FindObjectOfType<Garage_Old>();
    ASSERT_NE(garage, nullptr);
    garage->Play();
    StepSeconds(0.8);
    auto* pro = dynamic_cast<CraneMode_Pro*>(
        Orbix::Widget::WidgetManager::Instance()->GetWidget(Orbix::Widget::WidgetName::ConstructionCraneMode_Pro));
    ASSERT_NE(pro, nullptr) << "the career's play opens the Pro list";
    ASSERT_EQ(pro->levelList.size(), 40u);
    EXPECT_EQ(pro->Icon(1)->levelText->GetText(), "2");
    EXPECT_FALSE(pro->Icon(1)->islock);
    EXPECT_TRUE(pro->Icon(2)->islock);
    EXPECT_FLOAT_EQ(pro->StarNumberFillImage->FillAmount(),
                    5.0f / static_cast<float>(User().GetFreeModeUnockStarNumber()));
    // Pages count from 0 and levels from 1: (11 - 1) / 10 is page 1, while (10 - 1) / 10 is page
    // 0.
    EXPECT_EQ(pro->selectType1->nowPage, 1) << "level 11 is on the second page of ten";
    Main::Sington()->GetNowModeData()->SetNowlevel(10);
    // Storing a new current level does not turn the page by itself; this call reads the level
    // again and moves to its page.
    pro->FreshMapPosition();
    EXPECT_EQ(pro->selectType1->nowPage, 0) << "level 10 closes the first page";

    pro->FreshMapPositionOver();
    EXPECT_TRUE(Logged().Contains("carries no crane-mode icon; skipped"));
    // The star bar divides by this number. With zero there is no fraction to show, so the call
    // logs the fact and keeps the old fill.
    User().SetFreeModeUnockStarNumber(0);
    pro->SetStarInfoTipShow();
    EXPECT_TRUE(Logged().Contains("the star bar is left as it was"));
}

}  // namespace
