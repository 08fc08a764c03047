// The older paged car list over the garage scene: a tile per vehicle of the mode with its lock, a
// pressed tile or the page a drag ends on becomes the garage's shown vehicle, a locked one shakes
// the lock, and "FreshButtonState" reloads the locks. Then the garage's own list as a player
// meets it: opened by its button, swiped and tapped, closed by its X and by the back key.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "menus/garage/garage.h"
#include "menus/garage_old/car_list_view.h"
#include "menus/garage_old/car_preview_button.h"
#include "menus/daily/daily_bonus_control.h"
#include "menus/unlockall/unlock_animate.h"
#include "tests/support/game_data_scene_fixture.h"

namespace {

class CarListViewTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        LoadScene("Garage");
        StepSeconds(0.3);
        garage = engine::FindObjectOfType<Garage>();
        // The garage's lock display carries the scene's lock shake.
        shake = engine::FindObjectOfType<UnlockAnimate>();
        ASSERT_NE(shake, nullptr);
        shackle = shake->list.at(1)->gameObject;
        // The list, made switched off so that its fields are in place when it wakes.
        root = Create("CarList");
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        auto* tile = Create("CarTile");
        tile->transform->SetParent(root->transform, false);
        tile->AddComponent<engine::RectTransform>();
        auto* lockMark = Create("LockMark");
        lockMark->transform->SetParent(tile->transform, false);
        auto* chosen = Create("Chosen");
        chosen->transform->SetParent(tile->transform, false);
        auto* button = tile->AddComponent<CarPreviewButton>();
        button->lockObj = lockMark;
        button->choosedImage = chosen->AddComponent<engine::Image>();
        button->garage = garage;
        auto* maker = root->AddComponent<LevelListMaker>();
        maker->copyLevel = tile;
        maker->tileX = 1;
        maker->tileY = 1;
        drag = root->AddComponent<CarButtonDrag>();
        drag->rectTransfrom = engine::ComponentCast<engine::RectTransform>(root->transform);
        view = root->AddComponent<CarListView>();
        view->carButtonsMaker = maker;
        view->carButtonDrag = drag;
        root->SetActive(true);
        Step();
    }
    CarPreviewButton* Tile(size_t i) const { return view->ButtonList.at(i)->GetComponent<CarPreviewButton>(); }

    Garage* garage = nullptr;
    UnlockAnimate* shake = nullptr;
    engine::GameObject* shackle = nullptr;
    engine::GameObject* root = nullptr;
    CarButtonDrag* drag = nullptr;
    CarListView* view = nullptr;
};

TEST_F(CarListViewTest, TilesShowTheLocks_APressShowsTheVehicleAndShakesALockedOne) {
    ASSERT_NE(garage, nullptr);
    const size_t count = Main::Sington()->GetNowModeData()->GetCar_list().size();
    ASSERT_EQ(view->ButtonList.size(), count);
    EXPECT_EQ(drag->maxPage, static_cast<int>(count));
    EXPECT_FALSE(Tile(0)->lockObj->ActiveSelf());
    EXPECT_TRUE(Tile(1)->lockObj->ActiveSelf());
    EXPECT_EQ(Tile(2)->number, 2);

    Tile(2)->OnClick();
    EXPECT_EQ(garage->nowCar, 2);
    EXPECT_TRUE(Tile(2)->choosedImage->gameObject->ActiveSelf());
    EXPECT_FALSE(Tile(0)->choosedImage->gameObject->ActiveSelf());
    StepSeconds(0.15);
    EXPECT_NE(shackle->transform->LocalScale().x, 1.0f) << "the lock shakes for a locked vehicle";
    StepSeconds(1.0);

    view->DragEnd(0);
    EXPECT_EQ(garage->nowCar, 0);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(shackle->transform->LocalScale().x, 1.0f) << "no shake for an owned one";

    Main::Sington()->GetNowModeData()->GetCar_list()[1]->SetIsunlcok(true);
    NotificationCenter::DefaultCenter()->PostNotification(view, "FreshButtonState");
    EXPECT_FALSE(Tile(1)->lockObj->ActiveSelf());
}

class GarageVehicleListTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        DailyBonusControl::TodayIsFirstEnterGame();  // today's bonus window has been seen
        LoadScene("Garage");
        StepSeconds(0.6);
        garage = engine::FindObjectOfType<Garage>();
    }
    void Tap(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(engine::EventSystem::SimulateClick(object)) << path;
        Step(3);
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object && object->ActiveInHierarchy();
    }
    static bool Moving(engine::Transform* part) { return std::abs(part->LocalScale().x - 1.0f) > 0.02f; }

    Garage* garage = nullptr;
};

TEST_F(GarageVehicleListTest, OpensFromItsButton_ASwipeOrATapShowsThatVehicle_ALockedOneShakesTheLock) {
    ASSERT_NE(garage, nullptr);
    ASSERT_FALSE(Shown("Canvas/CarListView"));
    const auto& cars = garage->cars;
    ASSERT_GE(cars.size(), 2u);
    ASSERT_TRUE(cars[0]->GetIsunlcok());
    ASSERT_FALSE(cars[1]->GetIsunlcok());
    garage->ShowCar(0);
    Step();
    auto* shake = engine::FindObjectOfType<UnlockAnimate>();
    ASSERT_NE(shake, nullptr);
    ASSERT_EQ(shake->gameObject->Name(), "CarLock");
    engine::Transform* lock = shake->list.at(0).Get();
    engine::Transform* title = shake->list.at(1).Get();

    Tap("Canvas/AllVehiclesButton");
    ASSERT_TRUE(Shown("Canvas/CarListView"));
    auto* list = engine::FindObjectOfType<CarListView>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ButtonList.size(), cars.size());
    auto tile = [&](size_t i) { return list->ButtonList[i]->GetComponent<CarPreviewButton>(); };
    EXPECT_FALSE(tile(0)->lockObj->ActiveSelf());
    EXPECT_TRUE(tile(1)->lockObj->ActiveSelf());
    EXPECT_NE(tile(1)->carView->sprite.Get(), nullptr) << "no vehicle picture";

    // A swipe of a little over one page to the left: the garage shows the second vehicle, whose
    // lock display comes up and shakes.
    ASSERT_TRUE(engine::EventSystem::SimulateDrag(list->gameObject, {-330, 0}, 0.4f));
    StepSeconds(0.45);
    EXPECT_EQ(garage->nowCar, 1);
    EXPECT_EQ(garage->GetNowCar(), cars[1]) << "what Play takes is what the garage shows";
    EXPECT_TRUE(garage->carShows[1]->ActiveSelf());
    EXPECT_FALSE(garage->carShows[0]->ActiveSelf());
    EXPECT_TRUE(Shown("Canvas/CarLock/LockPanel"));
    EXPECT_TRUE(Moving(title) || Moving(lock)) << "the lock display does not shake";
    StepSeconds(1.0);
    EXPECT_FALSE(Moving(title));
    EXPECT_FALSE(Moving(lock));
    // The page has settled on the second vehicle's tile.
    const engine::Rect view = engine::ComponentCast<engine::RectTransform>(engine::GameObject::Find("Canvas/CarListView/Viewport")->transform)->ScreenRect();
    const engine::Rect second = engine::ComponentCast<engine::RectTransform>(tile(1)->transform)->ScreenRect();
    EXPECT_NEAR(second.Center().x, view.Center().x, 2.0f);

    // A tap on that tile chooses it and shakes the lock again.
    ASSERT_TRUE(engine::EventSystem::SimulateClick(tile(1)->gameObject));
    Step(2);
    EXPECT_TRUE(tile(1)->choosedImage->gameObject->ActiveSelf());
    EXPECT_TRUE(Moving(title));
    StepSeconds(1.0);

    // Back to the owned first vehicle: no lock, no shake.
    ASSERT_TRUE(engine::EventSystem::SimulateDrag(list->gameObject, {330, 0}, 0.4f));
    StepSeconds(0.45);
    EXPECT_EQ(garage->nowCar, 0);
    EXPECT_FALSE(Shown("Canvas/CarLock/LockPanel"));

    // X closes the list; the back key closes it too and leaves the garage where it is.
    Tap("Canvas/CarListView/Close");
    EXPECT_FALSE(Shown("Canvas/CarListView"));
    Tap("Canvas/AllVehiclesButton");
    ASSERT_TRUE(Shown("Canvas/CarListView"));
    engine::Input::PressKey("Escape", true);
    Step();
    engine::Input::PressKey("Escape", false);
    Step(3);
    EXPECT_FALSE(Shown("Canvas/CarListView"));
    EXPECT_NE(engine::FindObjectOfType<Garage>(), nullptr);
}

}  // namespace
