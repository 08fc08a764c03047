// The older paged car list over the garage scene: a tile per vehicle of the mode with its lock, a
// pressed tile or the page a drag ends on becomes the garage's shown vehicle, a locked one shakes
// the lock, and "FreshButtonState" reloads the locks.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "menus/garage/garage.h"
#include "menus/garage_old/car_list_view.h"
#include "menus/garage_old/car_preview_button.h"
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
        auto* lock = Create("Lock");
        shackle = Create("Shackle");
        auto* body = Create("Body");
        shake = lock->AddComponent<UnlockAnimate>();
        shake->list = {shackle->transform, body->transform};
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

}  // namespace
