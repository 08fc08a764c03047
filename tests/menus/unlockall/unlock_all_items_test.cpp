// The unlock-all offers over saved records, paid through their unlock-choice panels: an offer shows
// only while its owner's list holds a locked record, a payment unlocks every record once (saved
// with the money in one step), posts its messages in order, hides, and makes the other offers of
// the scene look again; the garage's offer refreshes the garage, the map offer the map cards; the
// lock shake drops each part to half its scale and springs it back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "framework/core/notification_center.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "menus/garage/unlock_type_panel.h"
#include "menus/unlockall/unlock_all_items_cars.h"
#include "menus/unlockall/unlock_all_items_scenes.h"
#include "menus/unlockall/unlock_animate.h"
#include "tests/support/game_data_scene_fixture.h"

namespace {

// Receives the offers' messages in the order they come.
class MessageLog : public engine::Behaviour {
    ENGINE_COMPONENT(MessageLog, engine::Behaviour)
public:
    static inline std::vector<std::string> heard;
    void First() { heard.push_back("First"); }
    void Second() { heard.push_back("Second"); }
    void PurchaseRewardEvent() { heard.push_back("PurchaseRewardEvent"); }
};

class UnlockAllItemsTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        MessageLog::heard.clear();
    }
    template <typename Offer>
    Offer* MakeOffer(const std::string& name, int price) {
        auto* object = Create(name);
        auto* panel = object->AddComponent<UnlockTypePanel>();
        panel->coin = price;
        auto* offer = object->AddComponent<Offer>();
        offer->unlockTypePanel = panel;
        return offer;
    }
    static std::vector<std::shared_ptr<CarRecord>> Cars() { return Main::Sington()->GetModeData(1)->GetCar_list(); }
    static int Money() { return Main::Sington()->GetUserData()->GetMoney(); }
};

TEST_F(UnlockAllItemsTest, EveryRecordUnlocked_TheOfferHidesFromTheHandOver) {
    auto* offer = MakeOffer<UnlockAllItems_Cars>("Offer", 100);
    Step();
    auto cars = Cars();
    for (auto& car : cars) car->SetIsunlcok(true);
    offer->SetDatas(cars);
    EXPECT_FALSE(offer->gameObject->ActiveSelf());
    cars.back()->SetIsunlcok(false);
    offer->SetDatas(cars);
    EXPECT_TRUE(offer->gameObject->ActiveSelf());
}

TEST_F(UnlockAllItemsTest, Payment_UnlocksEveryRecordOncePaysOnceAndHides_MessagesInOrder) {
    auto* listener = Create("Listener")->AddComponent<MessageLog>();
    for (const char* name : {"First", "Second", "PurchaseRewardEvent"})
        NotificationCenter::DefaultCenter()->AddObserver(listener, name);
    auto* offer = MakeOffer<UnlockAllItems_Cars>("Offer", 1200);
    offer->unlockSuccessMessages = {"First", "Second"};
    Step();
    auto cars = Cars();
    ASSERT_GE(cars.size(), 3u);
    cars[0]->SetIsunlcok(true);
    offer->SetDatas(cars);
    ASSERT_TRUE(offer->gameObject->ActiveSelf());
    const int money = Money();

    offer->unlockTypePanel->UnLockByCashBuy();
    EXPECT_EQ(Money(), money - 1200);
    for (auto& car : Cars()) EXPECT_TRUE(car->GetIsunlcok()) << car->Key << " is saved unlocked";
    EXPECT_FALSE(offer->gameObject->ActiveSelf());
    EXPECT_EQ(MessageLog::heard, (std::vector<std::string>{"First", "Second", "PurchaseRewardEvent"}));
    // The hidden offer cannot be paid again by the player; its panel is out of reach with it.
    EXPECT_FALSE(offer->unlockTypePanel->gameObject->ActiveInHierarchy());
}

TEST_F(UnlockAllItemsTest, TooLittleMoney_PaysNothingAndUnlocksNothing) {
    auto* offer = MakeOffer<UnlockAllItems_Cars>("Offer", 1000000);
    Step();
    offer->SetDatas(Cars());
    const int money = Money();
    offer->unlockTypePanel->UnLockByCashBuy();
    EXPECT_EQ(Money(), money);
    EXPECT_FALSE(Cars().back()->GetIsunlcok());
    EXPECT_TRUE(offer->gameObject->ActiveSelf());
}

TEST_F(UnlockAllItemsTest, TwoOffers_ASuccessOfOneMakesTheOtherLookAgain) {
    auto* cars = MakeOffer<UnlockAllItems_Cars>("Cars", 10);
    auto* maps = MakeOffer<UnlockAllItems_Scenes>("Maps", 10);
    Step();
    auto list = Cars();
    cars->SetDatas(list);
    // The maps offer holds the same vehicles' records here: the other offer's success leaves none
    // locked, and it hides on "PurchaseRewardEvent" without a hand-over.
    auto mapsList = GameDataAccess::GetDataList<SceneDataRecord>();
    maps->SetDatas(mapsList);
    ASSERT_TRUE(maps->gameObject->ActiveSelf());
    for (auto& map : mapsList) map->SetIsunlcok(true);
    cars->unlockTypePanel->UnLockByCashBuy();
    EXPECT_FALSE(cars->gameObject->ActiveSelf());
    EXPECT_FALSE(maps->gameObject->ActiveSelf()) << "it re-decided on the other's success";
}

TEST_F(UnlockAllItemsTest, GarageOffer_PressedOnceUnlocksTheModesVehiclesPaysOnceAndHides) {
    Main::Sington()->GetUserData()->SetMoney(12500);
    LoadScene("Garage");
    StepSeconds(0.5);
    auto* offer = engine::FindObjectOfType<UnlockAllItems_Cars>(true);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->gameObject->ActiveSelf()) << "the mode has locked vehicles";
    EXPECT_EQ(offer->unlockTypePanel->coinPriceText->GetText(), "12,000");
    auto* coinWay = offer->unlockTypePanel->coinUnlockRoot.Get();
    ASSERT_TRUE(engine::EventSystem::SimulateClick(coinWay));
    Step();
    EXPECT_EQ(Money(), 500);
    for (auto& car : Cars()) EXPECT_TRUE(car->GetIsunlcok()) << car->Key;
    EXPECT_FALSE(offer->gameObject->ActiveSelf());
    auto* garage = engine::FindObjectOfType<Garage>();
    ASSERT_NE(garage, nullptr);
    for (auto& car : garage->cars) EXPECT_TRUE(car->GetIsunlcok()) << "the garage lists them unlocked";
    // Paging through the garage hands the list over again: the offer stays hidden.
    garage->FreashPage();
    EXPECT_FALSE(offer->gameObject->ActiveSelf());
    EXPECT_EQ(Money(), 500);
}

TEST_F(UnlockAllItemsTest, LockShake_SecondPartFirstThenTheFirst_BothBackWithinSixTenths) {
    auto* root = Create("Lock");
    auto* shackle = Create("Shackle");
    auto* body = Create("Body");
    shackle->transform->SetLocalScale({2, 2, 2});
    auto* shake = root->AddComponent<UnlockAnimate>();
    shake->list = {shackle->transform, body->transform};
    Step();
    shake->shake();
    Step();
    EXPECT_NEAR(body->transform->LocalScale().x, 0.5f, 0.2f) << "the second part drops at once";
    EXPECT_FLOAT_EQ(shackle->transform->LocalScale().x, 2.0f);
    StepSeconds(0.04);
    EXPECT_FLOAT_EQ(shackle->transform->LocalScale().x, 2.0f) << "the first part waits 0.1 s";
    StepSeconds(0.08);
    EXPECT_NE(shackle->transform->LocalScale().x, 2.0f) << "the first part springs 0.1 s later";
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(shackle->transform->LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(body->transform->LocalScale().x, 1.0f);
}

}  // namespace

ENGINE_REGISTER(MessageLog)
void MessageLog::Reflect(engine::TypeBuilder<MessageLog>& t) {
    t.Method("First", &MessageLog::First)
        .Method("Second", &MessageLog::Second)
        .Method("PurchaseRewardEvent", &MessageLog::PurchaseRewardEvent);
}
