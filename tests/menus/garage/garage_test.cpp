// The garage scene: the shown vehicle and its model, purchases, upgrades, previews and play.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/core/reflection.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/data/game_data_access.h"
#include "framework/ui/info_windows_ctrl.h"
#include "menus/garage/buy_car_control.h"
#include "menus/garage/car_item_control.h"
#include "menus/garage/car_items_view.h"
#include "menus/garage/unlock_type_panel.h"
#include "levels/car_park_game_rule.h"
#include "menus/levelselect/level_and_scene_panel_control.h"
#include "menus/levelselect/scene_button.h"
#include "menus/levelselect/scene_select.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "framework/data/scene_data_record.h"
#include "services/ads/watch_ad_to_unlock_item.h"
#include "tests/menus/garage/garage_fixture.h"
#include "tests/support/simulated_ads.h"
#include "tests/support/store_commits.h"
#include "vehicles/cameras/camera_touch_ctrl.h"

// Counts the repaint requests on the bus.
class RepaintCounter : public engine::Behaviour {
    ENGINE_COMPONENT(RepaintCounter, engine::Behaviour)
public:
    int repaints = 0;
    void FreashPartyBusSurface(const NotificationCenter::Notification&) { ++repaints; }
    // Observing begins with Start, so a test has to step once after adding the counter before
    // posts are counted.
    void Start() override { NotificationCenter::DefaultCenter()->AddObserver(this, "FreashPartyBusSurface"); }
};
ENGINE_REGISTER(RepaintCounter)
void RepaintCounter::Reflect(engine::TypeBuilder<RepaintCounter>& t) {
    // The observer is added by name alone, and this entry offers the method under that name. The
    // two spellings have to agree.
    t.Method("FreashPartyBusSurface", &RepaintCounter::FreashPartyBusSurface);
}

namespace {

using garage_testing::GarageFixture;

class GarageTest : public GarageFixture {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the garage
    // pointer without checking it.
    void SetUp() override {
        GarageFixture::SetUp();
        garage = OpenGarage();
        ASSERT_NE(garage, nullptr);
    }
    // Shows vehicle i as if the carousel had come to rest on it.
    std::shared_ptr<CarRecord> Show(int i) {
        // Calls the handler for the end of a drag directly, without moving the carousel. The
        // returned record is the live one, so changes made to it act on the garage at once.
        garage->BuyCarDragEnd(i);
        Step();
        return garage->GetNowCar();
    }
    // The saved state of a vehicle, as the next run would read it.
    static std::shared_ptr<CarRecord> Saved(const std::string& key) {
        // Tests compare this with the live record: a change visible here has reached the store and
        // not just memory.
        std::shared_ptr<CarRecord> record;
        GameDataAccess::TryGetCustom<CarRecord>(key, record);
        return record;
    }
    static std::string DialogText() {
        InfoWindowsCtrl* dialog = InfoWindowsCtrl::sington.Get();
        return dialog && dialog->info ? dialog->info->GetText() : std::string();
    }
    static float Bar(const std::string& path) {
        auto* object = engine::GameObject::Find("Canvas/Performance/" + path);
        // A value of -1 stands for a bar that was not found.
        return object ? object->GetComponent<engine::Slider>()->Value() : -1;
    }
    // The visible paint cell that shows the record with this key.
    CarItemsView* PaintCell(const std::string& key) {
        // The search covers the views now active in the list. Views of another type or without
        // data are passed over, and null means that no visible cell shows the key.
        const auto& cells = garage->paintScroller->activeCellViews();
        for (int i = 0; i < cells.Count; ++i) {
            auto* view = dynamic_cast<CarItemsView*>(cells[i].Get());
            if (view && view->_data && view->_data->Key == key) return view;
        }
        return nullptr;
    }

    // The visible cell nearest to the list's centre, and the one after it.
    static GarageCellView* CentreCell(RecyclingScroller* list, int after = 0) {
        const auto& cells = list->activeCellViews();
        // Distances are taken between screen positions, so they hold however far the list has been
        // scrolled.
        float centre = static_cast<engine::RectTransform*>(list->transform)->ScreenRect().Center().x;
        int best = -1;
        float bestDistance = 1e9f;
        for (int i = 0; i < cells.Count; ++i) {
            float x = static_cast<engine::RectTransform*>(cells[i]->transform)->ScreenRect().Center().x;
            // Of two cells equally near, the first in the list wins.
            if (std::abs(x - centre) < bestDistance) {
                bestDistance = std::abs(x - centre);
                best = i;
            }
        }
        // With no cells, best stays -1 and the range check below gives null. The same check covers
        // a step past the end: with three cells, best 2 and after 1 give index 3.
        int index = best + after;
        return index >= 0 && index < cells.Count ? static_cast<GarageCellView*>(cells[index].Get()) : nullptr;
    }

    Garage* garage = nullptr;
};

TEST_F(GarageTest, Garage_OpensOnTheModesVehicleWithOneModelShown) {
    // Messages that name the scene file would be complaints about loading it, and one is enough to
    // fail.
    for (const auto& entry : Logged().Entries())
        EXPECT_EQ(entry.message.find("Garage.scene.json"), std::string::npos) << entry.message;
    auto mode = Main::Sington()->GetNowModeData();
    ASSERT_EQ(garage->cars.size(), mode->Car_list.size());
    ASSERT_EQ(garage->carShows.size(), garage->cars.size());
    EXPECT_EQ(garage->GetNowCar()->Key, mode->GetNowCar()->Key);
    // The two checks work together: an active model must be the one at nowCar, and the count shows
    // that it is there and alone.
    int shown = 0;
    for (size_t i = 0; i < garage->carShows.size(); ++i) {
        ASSERT_NE(garage->carShows[i], nullptr) << "no show model for " << garage->cars[i]->Key;
        if (garage->carShows[i]->ActiveSelf()) {
            ++shown;
            EXPECT_EQ(static_cast<int>(i), garage->nowCar);
        }
    }
    EXPECT_EQ(shown, 1);
    // The carousel has jumped so that the shown vehicle stands in the centre frame.
    ASSERT_NE(CentreCell(garage->buyCarScroller.Get()), nullptr);
    EXPECT_EQ(CentreCell(garage->buyCarScroller.Get())->number, garage->nowCar);
    EXPECT_FALSE(garage->isnowPageLock);
    EXPECT_TRUE(Active("Canvas/PlayHolder/PlayButton"));
    EXPECT_FALSE(Active("Canvas/CarLock/LockPanel"));
}

TEST_F(GarageTest, Garage_ArrivingFromNextTowardALockedMapOpensThatMapsCardWithItsUnlockWays) {
    // SetUp has already opened a garage, so the scene is loaded again for the offer to be seen at
    // the start. The garage member still refers to the first scene and is not used from here on.
    engine::Prefs::SetString(CarParkGameRule::kMapOfferKey, "scene2");
    OpenGarage();
    StepSeconds(1);
    ASSERT_NE(LevelAndScenePanelControl::instance(), nullptr);
    EXPECT_TRUE(LevelAndScenePanelControl::instance()->isShow);
    _SceneSelect* maps = _SceneSelect::single.Get();
    ASSERT_NE(maps, nullptr);
    ASSERT_NE(maps->nowButton, nullptr);
    EXPECT_EQ(maps->nowButton->data->Key, "scene2");
    EXPECT_TRUE(maps->nowButton->lockImage->ActiveSelf());
    EXPECT_FALSE(engine::Prefs::HasKey(CarParkGameRule::kMapOfferKey)) << "offered once";
}

TEST_F(GarageTest, Garage_LockedVehicleShowsTheLockAndResetsTheCameraOnEveryRefresh) {
    auto* orbit = engine::FindObjectOfType<CameraTouchCtrl>();
    ASSERT_NE(orbit, nullptr);
    engine::Vector3 start = orbit->oldAngle;
    // The camera is turned away first, so that returning to its starting angle can be told from
    // never having moved.
    orbit->angle = {40, 90, 0};
    auto car = Show(1);
    ASSERT_FALSE(car->GetIsunlcok());
    EXPECT_TRUE(garage->isnowPageLock);
    EXPECT_TRUE(Active("Canvas/CarLock/LockPanel"));
    EXPECT_FALSE(Active("Canvas/PlayHolder/PlayButton"));
    EXPECT_NEAR(orbit->angle.y, start.y, 1);
    // The second turn is followed by a plain refresh with the same vehicle, so the reset cannot
    // depend on a change of vehicle.
    orbit->angle = {40, 90, 0};
    garage->FreashPage();
    EXPECT_NEAR(orbit->angle.y, start.y, 1);
    // The panel offers the vehicle's price.
    auto* price = engine::GameObject::Find("Canvas/CarLock/LockPanel/Ways/CoinWay/Price");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetComponent<engine::Text>()->GetText(), "1,500");
}

TEST_F(GarageTest, Garage_BuyCarPaysExactlyThePriceAndNeverTwice) {
    auto car = Show(1);
    // One coin short of the price is the closest refusal, and the exact price below is the closest
    // purchase. Together they fix the limit.
    SetMoney(car->GetMoney() - 1);
    garage->BuyCar();
    EXPECT_EQ(DialogText(), "Not enough cash!\nDo you want to buy some?");
    EXPECT_EQ(Money(), car->GetMoney() - 1);
    EXPECT_FALSE(car->GetIsunlcok());

    SetMoney(car->GetMoney());
    // Read after SetMoney, so that the test's own change of money is not counted as part of the
    // purchase.
    int commits = testing_support::StoreCommits(DataDir());
    garage->BuyCar();
    EXPECT_EQ(testing_support::StoreCommits(DataDir()) - commits, 1) << "the money and the vehicle in one step";
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(Saved(car->Key)->GetIsunlcok());
    Step();
    EXPECT_FALSE(garage->isnowPageLock);
    EXPECT_TRUE(Active("Canvas/PlayHolder/PlayButton"));

    SetMoney(50000);
    // BuyCarYes is called without BuyCar before it, so the check for ownership has to hold in the
    // step that takes the money.
    garage->BuyCarYes();
    EXPECT_EQ(Money(), 50000) << "an owned vehicle was paid for again";
}

TEST_F(GarageTest, Garage_DialogsOpenInTheWindowAnchorAboveThePanelsWithoutComplaint) {
    auto car = Show(1);
    SetMoney(0);
    // Clearing the log leaves just the messages from opening this dialog, so the check for
    // "FWindow" is not disturbed by earlier ones.
    Logged().Clear();
    garage->BuyCar();
    InfoWindowsCtrl* dialog = InfoWindowsCtrl::sington.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->transform->Parent()->gameObject->Name(), "FWindow");
    EXPECT_FALSE(Logged().Contains("FWindow")) << "no warning about a missing anchor";
    engine::Transform* canvas = dialog->transform->Parent()->Parent();
    // Later children are drawn over earlier ones, so the anchor has to be the canvas's last child.
    EXPECT_EQ(canvas->GetChild(canvas->ChildCount() - 1), dialog->transform->Parent()) << "drawn above the rest";
}

TEST_F(GarageTest, Garage_UpgradesStopAtLevelFiveAndNeedTheVehicleOwned) {
    auto car = Show(0);
    // Level 4 is one below the top. The price is read after the level is set because it is asked
    // for the current level.
    car->SetNowLevel(4);
    SetMoney(car->GetUpDateMoney());
    int commits = testing_support::StoreCommits(DataDir());
    garage->OnClickUpdate();
    EXPECT_EQ(testing_support::StoreCommits(DataDir()) - commits, 1) << "the money and the level in one step";
    EXPECT_EQ(Saved(car->Key)->GetNowLevel(), 5);
    EXPECT_EQ(Money(), 0);
    StepSeconds(0.3);
    EXPECT_FALSE(Active("Canvas/Banners/UpgardeBanner/Content/UpgradeButtons/Row"));
    // At the top level the bar for the current value has to reach the bar for the maximum exactly.
    EXPECT_EQ(Bar("SpeedBars/Now"), Bar("SpeedBars/Max"));
    EXPECT_EQ(Bar("HandlingBars/Now"), Bar("HandlingBars/Max"));

    SetMoney(100000);
    // UpgradeYes skips the question that comes before it, so the limit, the ownership and the
    // price are each tested where the money is taken. Ample money shows that the first two
    // refusals have nothing to do with the price.
    garage->UpgradeYes();
    EXPECT_EQ(car->GetNowLevel(), 5);
    EXPECT_EQ(Money(), 100000);

    auto locked = Show(1);
    garage->UpgradeYes();
    EXPECT_EQ(locked->GetNowLevel(), 0);
    EXPECT_EQ(Money(), 100000);

    auto owned = Show(0);
    // The first vehicle stands at level 5 by now, so it is set back to make an upgrade possible
    // again. One coin less than the price then leaves the money as the sole obstacle.
    owned->SetNowLevel(1);
    SetMoney(owned->GetUpDateMoney() - 1);
    garage->UpgradeYes();
    EXPECT_EQ(DialogText(), "Not enough cash!\nDo you want to buy some?");
    EXPECT_EQ(owned->GetNowLevel(), 1);
}

TEST_F(GarageTest, Garage_AdUpgradeGivesOneLevelToTheVehicleItWasAskedFor) {
    MakeAdsReady();
    auto car = Show(0);
    garage->OnFullUpdate();
    // The advertisement takes 0.5 s, so another vehicle is on screen when the result arrives. The
    // level has to go to the vehicle remembered at the request, and the one shown stays at 0.
    Show(2);
    StepSeconds(1);
    EXPECT_EQ(Saved(car->Key)->GetNowLevel(), 1);
    EXPECT_EQ(garage->GetNowCar()->GetNowLevel(), 0);
}

TEST_F(GarageTest, Garage_AdUnlockPaysForTheVehicleTheAdWasAskedFor) {
    MakeAdsReady();
    auto asked = Show(2);  // coin or advertisement
    // If this vehicle offered no advertisement, the rest of the test would prove nothing.
    ASSERT_TRUE(UnlockTypePanel::WatchUnlockAvailable(asked->GetUnlockType()));
    garage->unlockPanel->UnLockByWatchAd();
    // The vehicle changes before the advertisement ends. The unlock belongs to the one that was
    // asked for, and the page keeps its lock because the vehicle now shown was not paid for.
    auto other = Show(3);
    StepSeconds(1);
    EXPECT_TRUE(Saved(asked->Key)->GetIsunlcok());
    EXPECT_FALSE(Saved(other->Key)->GetIsunlcok());
    EXPECT_TRUE(garage->isnowPageLock) << "the vehicle on screen is still locked";
}

TEST_F(GarageTest, Garage_LockedPaintPreviewRevertsOnPlayWhichStoresTheVehicle) {
    auto car = Show(0);
    garage->PaintClick();
    Step();
    CarItemsView* cell = PaintCell(car->paint_list[1]->Key);
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(cell->_data->GetIsunlcok());
    cell->OnClick_Jump();
    StepSeconds(0.4);
    // Choosing a locked paint makes it the current one for the preview, while Oldpaint keeps the
    // last owned choice as the way back.
    EXPECT_EQ(car->GetNowpaint()->Key, car->paint_list[1]->Key);
    EXPECT_EQ(car->GetOldpaint()->Key, car->paint_list[0]->Key);
    ASSERT_NE(WatchAdToUnlockItem::sington, nullptr);
    EXPECT_EQ(WatchAdToUnlockItem::sington->info->GetText(), "Do you wanna unlock this paint?");
    // The material is fetched once and its colour is read again after Play, so both the preview
    // and the return to the owned paint must act on this shared material.
    auto* body = engine::Resources::Load<engine::Material>("ShowBus/Materials/" + car->GetToshow() + "_Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetColor("_Color"), car->paint_list[1]->GetPaintcolor());

    garage->Play();
    Step();
    // Play puts the owned paint back before it stores the vehicle, so the preview never reaches
    // the saved record.
    EXPECT_EQ(Saved(car->Key)->GetNowpaint()->Key, car->paint_list[0]->Key);
    EXPECT_EQ(body->GetColor("_Color"), car->paint_list[0]->GetPaintcolor());
    EXPECT_EQ(User()->GetNowcar(), car->Key);
    EXPECT_EQ(Main::Sington()->GetNowModeData()->GetNowCar()->Key, car->Key);
    StepSeconds(0.5);
    EXPECT_TRUE(Active("Canvas/LevelPanel/Window"));
}

TEST_F(GarageTest, Garage_BackKeyClosesTheLevelPanelFirst_ThenLeadsToTheTitle) {
    // The key is held for a single step and then released, so one call counts as one press. The
    // half second lets the panel finish closing.
    auto back = [this] {
        engine::Input::PressKey("Escape", true);
        Step();
        engine::Input::PressKey("Escape", false);
        StepSeconds(0.5);
    };
    auto* panel = LevelAndScenePanelControl::instance();
    ASSERT_NE(panel, nullptr);
    garage->Play();
    StepSeconds(0.5);
    ASSERT_TRUE(panel->isShow);
    back();
    EXPECT_FALSE(panel->isShow) << "the panel's BACK";
    // The log keeps all messages of the test, so this has to be checked before the second press,
    // which does lead to the title.
    EXPECT_FALSE(Logged().Contains("ApplicationLoadLevel -> nameCover"));
    back();
    EXPECT_TRUE(Logged().Contains("ApplicationLoadLevel -> nameCover")) << "the garage's BACK";
}

TEST_F(GarageTest, Garage_VideoButtonsShowNoVideoUntilOneIsLoaded) {
    // The free upgrade, a locked vehicle's watch way and a locked paint's pop-up read "NO VIDEO"
    // while the network has none, and their offer once one is loaded.
    auto look = [](const std::string& path, const char* offer) {
        engine::GameObject* button = engine::GameObject::Find(path);
        EXPECT_NE(button, nullptr) << path << " is not shown";
        engine::Transform* none = button ? button->transform->Find("NoVideo") : nullptr;
        engine::Transform* ready = button ? button->transform->Find(offer) : nullptr;
        if (!none || !ready) return std::string("missing");
        // Both labels are joined, so "none" or "ready" alone also proves that the other label is
        // hidden. Both shown would read "noneready", and neither an empty string.
        return std::string(none->gameObject->ActiveSelf() ? "none" : "") + (ready->gameObject->ActiveSelf() ? "ready" : "");
    };
    auto looks = [&] {
        std::string seen;
        auto car = Show(0);
        garage->UpgradeClick();
        StepSeconds(0.3);
        seen += look("Canvas/Banners/UpgardeBanner/Content/UpgradeButtons/Row/AdUpgradeButton", "Ready") + " ";
        garage->PaintClick();
        Step();
        CarItemsView* cell = PaintCell(car->paint_list[1]->Key);
        // The lambda returns a string and so cannot use ASSERT. The failure is noted and the
        // clicks are skipped for a missing cell.
        EXPECT_NE(cell, nullptr);
        if (cell) {
            cell->OnClick_Jump();
            StepSeconds(0.4);
            cell->OnClick_Jump();  // chosen again: its unlock pop-up
            StepSeconds(0.4);
        }
        seen += look("Canvas/ItemUnlockPopup/Window/WatchButton", "Label") + " ";
        Show(2);  // coin or advertisement
        StepSeconds(0.3);
        seen += look("Canvas/CarLock/LockPanel/Ways/WatchAdWay", "Ready");
        return seen;
    };
    testing_support::ScriptAds({.rewardedFill = false});
    EXPECT_EQ(looks(), "none none none");
    // The walk is repeated in the same scene after the network has changed, so the buttons have to
    // follow its state and not keep what they showed first.
    MakeAdsReady();
    EXPECT_EQ(looks(), "ready ready ready");
}

TEST_F(GarageTest, Garage_LevelPanelOffersEveryMapWhileOneIsLocked_PaidItUnlocksThemAll) {
    SetMoney(10000);
    garage->Play();
    StepSeconds(0.5);
    engine::GameObject* offer = engine::GameObject::Find("Canvas/LevelPanel/Window/Header/UnlockAllMaps");
    ASSERT_NE(offer, nullptr) << "no unlock-all offer in the level and map panel";
    EXPECT_TRUE(offer->ActiveInHierarchy());
    engine::GameObject* pay = engine::GameObject::Find("Canvas/LevelPanel/Window/Header/UnlockAllMaps/CoinWay");
    ASSERT_NE(pay, nullptr);
    pay->GetComponent<engine::Button>()->Press();
    StepSeconds(0.3);
    // The offer costs 8,000 of the 10,000.
    EXPECT_EQ(Money(), 2000);
    for (const char* key : {"scene1", "scene2", "scene3", "scene4"}) {
        std::shared_ptr<SceneDataRecord> map;
        ASSERT_TRUE(GameDataAccess::TryGetCustom<SceneDataRecord>(key, map)) << key;
        EXPECT_TRUE(map->GetIsunlcok()) << key;
    }
    // ActiveSelf looks at the offer itself, so a hidden panel above it would not satisfy this
    // check.
    EXPECT_FALSE(offer->ActiveSelf()) << "nothing left to offer";
}

TEST_F(GarageTest, Garage_BoughtPaintIsKeptByPlay) {
    auto car = Show(0);
    garage->PaintClick();
    Step();
    CarItemsView* cell = PaintCell(car->paint_list[1]->Key);
    ASSERT_NE(cell, nullptr);
    cell->OnClick();
    // One coin less than the price must leave the paint locked, and the exact price then buys it.
    // The second BuyYes below finds it owned and must take nothing.
    SetMoney(cell->_data->GetMoney() - 1);
    cell->BuyYes();
    EXPECT_EQ(DialogText(), "Not enough cash!\nDo you want to buy some?");
    EXPECT_FALSE(cell->_data->GetIsunlcok());
    SetMoney(cell->_data->GetMoney());
    int commits = testing_support::StoreCommits(DataDir());
    cell->BuyYes();
    EXPECT_EQ(testing_support::StoreCommits(DataDir()) - commits, 1) << "the money and the paint in one step";
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(cell->_data->GetIsunlcok());
    SetMoney(1000);
    cell->BuyYes();
    EXPECT_EQ(Money(), 1000) << "an owned paint was paid for again";
    garage->Play();
    EXPECT_EQ(Saved(car->Key)->GetNowpaint()->Key, car->paint_list[1]->Key);
    // After the purchase both the current and the fallback paint are the bought one, so Play has
    // nothing to put back.
    EXPECT_EQ(Saved(car->Key)->GetOldpaint()->Key, car->paint_list[1]->Key);
}

TEST_F(GarageTest, Garage_WheelUnlockedThroughThePopupAdvertisement) {
    MakeAdsReady();
    auto car = Show(0);
    garage->WheelClick();
    Step();
    CarItemsView* cell = nullptr;
    const auto& cells = garage->wheelScroller->activeCellViews();
    // The loop ends at the first match. Just the visible cells are searched, so the wheel at index
    // 2 has to be in view.
    for (int i = 0; i < cells.Count && !cell; ++i) {
        auto* view = dynamic_cast<CarItemsView*>(cells[i].Get());
        if (view && view->_data && view->_data->Key == car->wheel_list[2]->Key) cell = view;
    }
    ASSERT_NE(cell, nullptr);
    cell->OnClick();
    ASSERT_NE(WatchAdToUnlockItem::sington, nullptr);
    EXPECT_EQ(WatchAdToUnlockItem::sington->info->GetText(), "Do you wanna unlock this tyre?");
    EXPECT_EQ(car->GetNowwheel()->Key, car->wheel_list[2]->Key);
    // Read before the advertisement to show that this way of unlocking costs no money.
    int money = Money();
    WatchAdToUnlockItem::sington->OnWatchAd();
    StepSeconds(1);
    EXPECT_TRUE(cell->_data->GetIsunlcok());
    EXPECT_EQ(Money(), money);
    // The wheel was chosen as a preview and unlocked afterwards. Play must treat it as owned by
    // then and store it instead of going back.
    garage->Play();
    EXPECT_EQ(Saved(car->Key)->GetNowwheel()->Key, car->wheel_list[2]->Key);
}

TEST_F(GarageTest, Garage_ChoosingTheCurrentPaintChangesNothingAnotherOwnedOneBoth) {
    auto car = Show(0);
    garage->PaintClick();
    Step();
    CarItemsView* owned = PaintCell(car->paint_list[0]->Key);
    ASSERT_NE(owned, nullptr);
    auto* counter = Create("Counter")->AddComponent<RepaintCounter>();
    // The counter begins to observe in its Start, so without this step the zero below would hold
    // even if a repaint were posted.
    Step();
    owned->ChangeData();
    EXPECT_EQ(counter->repaints, 0);
    EXPECT_EQ(car->GetNowpaint()->Key, car->paint_list[0]->Key);
    // An owned paint that is not the current one changes both choices and repaints.
    CarItemsView* other = PaintCell(car->paint_list[2]->Key);
    ASSERT_NE(other, nullptr);
    // The paint is unlocked directly, without money or pop-up, so the single repaint counted below
    // comes from ChangeData.
    other->_data->SetIsunlcok(true);
    other->ChangeData();
    EXPECT_EQ(counter->repaints, 1);
    EXPECT_EQ(car->GetNowpaint()->Key, car->paint_list[2]->Key);
    EXPECT_EQ(car->GetOldpaint()->Key, car->paint_list[2]->Key);
}

TEST_F(GarageTest, GarageUnlockCheck_LightsTheBadgesTheMoneyCanBuy) {
    struct Case {
        int vehicle;
        int money;
        bool buy, paint, wheel, upgrade;
    };
    // The rows for the first vehicle raise the money step by step: 300 lights the paint badge, 400
    // adds wheel and upgrade, and 3,000 adds the buy tab. The last row shows that ample money does
    // not light the other tabs for a locked vehicle.
    const Case cases[] = {
        {0, 0, false, false, false, false},
        {0, 300, false, true, false, false},   // the cheapest locked paint
        {0, 400, false, true, true, true},     // a wheel and one upgrade level
        {0, 3000, true, true, true, true},     // the cheapest locked vehicle
        {1, 100000, true, false, false, false},  // nothing but the buy tab for a locked vehicle
    };
    for (const Case& c : cases) {
        Show(c.vehicle);
        SetMoney(c.money);
        // The badges are read after a short wait and not at once. Nothing is bought in between, so
        // the rows do not affect one another.
        StepSeconds(0.3);
        EXPECT_EQ(Active("Canvas/Tabs/BuyCarTab/Badge"), c.buy) << c.vehicle << " " << c.money;
        EXPECT_EQ(Active("Canvas/Tabs/PaintTab/Badge"), c.paint) << c.vehicle << " " << c.money;
        EXPECT_EQ(Active("Canvas/Tabs/WheelTab/Badge"), c.wheel) << c.vehicle << " " << c.money;
        EXPECT_EQ(Active("Canvas/Tabs/UpgradeTab/Badge"), c.upgrade) << c.vehicle << " " << c.money;
    }
}

TEST_F(GarageTest, BuyCarControl_JumpToCentresEveryVehicleAndWraps) {
    int count = static_cast<int>(garage->cars.size());
    for (int i = 0; i < count; ++i) {
        garage->CarControl->JumpTo(i);
        Step();
        ASSERT_NE(CentreCell(garage->buyCarScroller.Get()), nullptr);
        EXPECT_EQ(CentreCell(garage->buyCarScroller.Get())->number, i);
    }
    // The list goes round, so a data index can exceed the number of vehicles. The cell's name
    // holds the index and the vehicle it stands for: index 14 with 5 vehicles gives 14 mod 5,
    // which is 4.
    const auto& cells = garage->buyCarScroller->activeCellViews();
    for (int i = 0; i < cells.Count; ++i)
        EXPECT_EQ(cells[i]->gameObject->Name(), GarageListControl::CellName(cells[i]->dataIndex, count));
    EXPECT_EQ(GarageListControl::CellName(14, 5), "Cell_14_4");
}

TEST_F(GarageTest, BuyCarItemView_ClickBringsTheVehicleToTheCentreAndShowsIt) {
    GarageCellView* next = CentreCell(garage->buyCarScroller.Get(), 1);
    ASSERT_NE(next, nullptr);
    // The number is noted before the click, so the result is checked against the vehicle and not
    // against a cell view that moves with the list.
    int wanted = next->number;
    // If the neighbour were the vehicle already shown, the test would pass without any movement.
    ASSERT_NE(wanted, garage->nowCar);
    next->gameObject->SendMessage("OnClick");
    StepSeconds(0.4);
    EXPECT_EQ(garage->nowCar, wanted);
    EXPECT_EQ(CentreCell(garage->buyCarScroller.Get())->number, wanted);
}

// A fixture of its own, because GarageTest opens the garage in SetUp and these tests must change
// the mode or its vehicle before the scene loads.
class GarageEmptyListsTest : public GarageFixture {};

TEST_F(GarageEmptyListsTest, Garage_ModeVehicleOutsideTheListShowsTheFirst) {
    std::shared_ptr<CarRecord> stranger;
    ASSERT_TRUE(GameDataAccess::TryGetCustom<CarRecord>("SmallCar3", stranger));
    // The mode now names a vehicle that its own list does not hold, so the garage finds no index
    // for it and falls back to 0.
    Main::Sington()->GetNowModeData()->SetNowCar(stranger);
    Garage* garage = OpenGarage();
    ASSERT_NE(garage, nullptr);
    EXPECT_EQ(garage->nowCar, 0);
    EXPECT_TRUE(garage->carShows[0]->ActiveSelf());
}

// A plane has no paints or wheels of its own: the tabs only refresh the page.
TEST_F(GarageEmptyListsTest, Garage_VehicleWithoutPaintsOrWheelsOnlyRefreshes) {
    Main::Sington()->SetNowMode(5);
    Garage* garage = OpenGarage();
    ASSERT_NE(garage, nullptr);
    ASSERT_TRUE(garage->GetNowCar()->paint_list.empty());
    // The shared pointer itself is compared at the end, so even a change to another record with
    // the same content would be noticed.
    auto paint = garage->GetNowCar()->GetNowpaint();
    garage->PaintClick();
    garage->WheelClick();
    // Index 3 does not exist in an empty list. The jump has to be ignored without reaching into
    // it.
    garage->paintItemControl->JumpTo(3);
    StepSeconds(0.3);
    EXPECT_EQ(garage->GetNowCar()->GetNowpaint(), paint);
}

}  // namespace
