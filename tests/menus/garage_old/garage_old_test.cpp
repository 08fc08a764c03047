// The older garage as shipped (scene "GarageOld") in the crane free mode, over the shipped game
// data: it shows the mode's vehicles one at a time with their bars and level lights, buys a
// locked vehicle and its paints and wheels for money (never charging for what is owned), upgrades
// up to level 5 and no further, counts its spending toward the spend-cash achievement, and its
// play opens the crane mode panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/prefs.h"
#include "engine/data/data_prefs.h"
#include "framework/data/main.h"
#include "framework/ui/info_windows_ctrl.h"
#include "framework/ui/widget_manager.h"
#include "menus/garage_old/garage_old.h"
#include "menus/garage_old/item_buy_button.h"
#include "menus/modes/crane_mode_panel.h"
#include "tests/support/game_data_scene_fixture.h"

using Orbix::Widget::WidgetName;

namespace {

// Tests set money, locks or the mode in the records first and load the scene afterwards, so the
// garage starts on the values under test. The garage member stays null until Open, or the test
// itself, has found the component.
class GarageOldTest : public testing_support::GameDataSceneFixture {
protected:
    // Mode 6 is stored before the scene loads because the garage builds its vehicle list from the
    // current mode as it starts. The half second of frames lets that start run. ASSERT macros need
    // a void function, so the garage is handed over through the member and not as a return value.
    void Open() {
        Main::Sington()->SetNowMode(6);
        LoadScene("GarageOld");
        StepSeconds(0.5);
        garage = engine::FindObjectOfType<Garage_Old>();
        ASSERT_NE(garage, nullptr);
    }
    static UserDataRecord& User() { return *Main::Sington()->GetUserData(); }
    // Reads the achievement's running total afresh, so a test takes it before a purchase and
    // compares the difference afterwards.
    static float Spent() { return Main::Sington()->GetAchievementData("Achievement11")->GetNowValue(); }
    // Gives an empty string when no dialog is open or it has no text field, so a comparison with a
    // message fails as an ordinary check and no null is dereferenced.
    static std::string DialogText() {
        auto* dialog = InfoWindowsCtrl::sington.Get();
        return dialog && dialog->info ? dialog->info->GetText() : std::string();
    }
    // Takes the yes path of the open dialog without a mouse click, then runs one frame before the
    // test looks at the result. A yes may itself raise another dialog, which DialogText then
    // reads.
    void Answer() {
        ASSERT_NE(InfoWindowsCtrl::sington, nullptr);
        InfoWindowsCtrl::sington->OnYes();
        Step();
    }
    Garage_Old* garage = nullptr;
};

TEST_F(GarageOldTest, Start_ShowsTheModesVehiclesOneAtATimeWithBarsAndTheWheelTab) {
    Open();
    // The two lists run in parallel: the model at an index belongs to the vehicle at that index,
    // and the loop below expects just the one at nowCar to be active.
    ASSERT_EQ(garage->cars.size(), 7u);
    ASSERT_EQ(garage->carShows.size(), 7u);
    EXPECT_EQ(garage->nowCar, 0);
    for (size_t i = 0; i < 7; ++i) {
        ASSERT_NE(garage->carShows[i], nullptr) << "a show model under ShowBus/ConstructionCrane/";
        EXPECT_EQ(garage->carShows[i]->ActiveSelf(), i == 0);
    }
    EXPECT_TRUE(garage->wheelButton->choosed);
    EXPECT_FALSE(garage->paintButton->choosed);
    EXPECT_EQ(garage->wheels->list.size(), garage->GetNowCar()->GetWheel_list().size());
    auto& car = *garage->GetNowCar();
    auto& last = *garage->cars.back();
    // The bars are scaled to the last vehicle at level 5. For example, a last vehicle with speed
    // 100 and 10 per level gives full = 100 + 50 + 100 = 250. A vehicle with speed 50 and 5 per
    // level then fills 2 * 50 / 250 = 0.4 now and 2 * 75 / 250 = 0.6 at most.
    const float full = last.GetSpeed() + last.GetSpeedAdd() * 5 + 100;
    // No upgrade term appears here because the first vehicle starts at level 0.
    EXPECT_FLOAT_EQ(garage->speedLevel->FillAmount(), 2 * car.GetSpeed() / full);
    EXPECT_FLOAT_EQ(garage->speedMaxLevel->FillAmount(), 2 * (car.GetSpeed() + car.GetSpeedAdd() * 5) / full);

    garage->OnLeft();
    EXPECT_EQ(garage->nowCar, 0) << "no vehicle before the first";
    // Six steps lead from index 0 to index 6, so the last four of the ten push against the end of
    // the list.
    for (int i = 0; i < 10; ++i) garage->OnRight();
    EXPECT_EQ(garage->nowCar, 6) << "none after the last";
    EXPECT_TRUE(garage->carShows[6]->ActiveSelf());
    EXPECT_FALSE(garage->carShows[0]->ActiveSelf());
    ExpectNothingLoggedAbove(engine::LogLevel::Info, "sound device");
}

TEST_F(GarageOldTest, LockedVehicle_ConfirmedBuyChecksTheMoneyPaysOnceAndCounts) {
    Open();
    garage->OnRight();
    auto car = garage->GetNowCar();
    // The purchase checks mean nothing for a vehicle that comes unlocked, so the test stops here
    // if the data changes.
    ASSERT_FALSE(car->GetIsunlcok());
    EXPECT_TRUE(garage->isnowPageLock);
    EXPECT_EQ(garage->carNeedMoney->GetText(), std::to_string(car->GetMoney()));

    // BuyCar just raises the question. The money is checked after the yes, so a refusal arrives as
    // a second dialog that replaces the first.
    garage->BuyCar();
    EXPECT_EQ(DialogText(), "Do you wanna buy this vehicle?");
    Answer();
    EXPECT_EQ(DialogText(), InfoWindowsCtrl::notEnoughMoney) << "2000 is short of the price";
    EXPECT_FALSE(car->GetIsunlcok());

    // The extra 100 leaves a remainder that is easy to tell from both "nothing paid" and "all
    // spent".
    User().SetMoney(car->GetMoney() + 100);
    const float spent = Spent();
    garage->BuyCar();
    Answer();
    EXPECT_EQ(User().GetMoney(), 100);
    // Index 1 is the vehicle one OnRight from the start. It is looked up again through the mode's
    // record and not through the pointer held above.
    EXPECT_TRUE(Main::Sington()->GetModeData(6)->GetCar_list()[1]->GetIsunlcok()) << "saved";
    EXPECT_FALSE(garage->isnowPageLock);
    EXPECT_FLOAT_EQ(Spent(), spent + static_cast<float>(car->GetMoney()));
    // The confirm handler is called without the dialog, so the handler itself has to leave the
    // money alone for an owned vehicle.
    garage->BuyCarYes();
    EXPECT_EQ(User().GetMoney(), 100) << "an owned vehicle is not charged again";
}

TEST_F(GarageOldTest, Upgrades_StopAtLevelFive_LightsAndBarsFollow_AndTheAdvertisementGivesLevelFive) {
    User().SetMoney(100000);
    Open();
    auto car = garage->GetNowCar();
    // Read once before the first upgrade: the sum after the loop is five times this price, so
    // every level has to cost the same.
    const int price = car->GetUpDateMoney();
    for (int i = 0; i < 5; ++i) {
        garage->OnClickUpdate();
        EXPECT_EQ(DialogText(), "Do you wanna upgrade this vehicle?");
        Answer();
    }
    EXPECT_EQ(car->GetNowLevel(), 5);
    EXPECT_EQ(User().GetMoney(), 100000 - 5 * price);
    // A sixth upgrade goes straight to the confirm handler, past the dialog, so the cap has to
    // hold there too.
    garage->UpgradeYes();
    EXPECT_EQ(car->GetNowLevel(), 5) << "capped";
    EXPECT_EQ(User().GetMoney(), 100000 - 5 * price) << "nothing charged past the cap";
    for (auto& light : garage->speedAndHandleLevel->lightLevels) EXPECT_TRUE(light->ActiveSelf());
    // At level 5 the current speed is the base plus five additions, the same sum the maximum bar
    // shows, so both fills meet.
    EXPECT_FLOAT_EQ(garage->speedLevel->FillAmount(), garage->speedMaxLevel->FillAmount());

    garage->OnRight();
    auto second = garage->GetNowCar();
    // The record is unlocked directly, which keeps the purchase and its money out of this part.
    second->SetIsunlcok(true);
    // Stands in for a watched advertisement: one call reaches the level that takes five paid
    // upgrades.
    garage->OnRewardAdCompleted();
    EXPECT_EQ(second->GetNowLevel(), 5) << "the advertisement upgrades to the top at once";
}

TEST_F(GarageOldTest, Paint_PreviewsALockedPaint_BuysItOnce_AndPlayOpensTheCranePanel) {
    User().SetMoney(5000);
    Open();
    // The garage starts on the wheel tab, so the paint tab is chosen before its buttons are used.
    garage->PaintClick();
    EXPECT_TRUE(garage->paintButton->choosed);
    auto car = garage->GetNowCar();
    ASSERT_GE(garage->paints->list.size(), 2u);
    ItemBuyButton* second = garage->paints->Button(1);
    ASSERT_NE(second, nullptr);
    ASSERT_FALSE(second->data->GetIsunlcok());
    EXPECT_TRUE(second->carlock->gameObject->ActiveSelf());
    // A vehicle carries two paints: nowpaint is the one it shows, oldpaint the one it keeps.
    // Clicking a locked paint moves nowpaint alone, and buying it moves oldpaint as well.
    const auto owned = car->GetOldpaint();

    second->OnClick();
    EXPECT_EQ(car->GetNowpaint()->Key, second->data->Key) << "previewed";
    EXPECT_EQ(car->GetOldpaint()->Key, owned->Key) << "a locked paint is not kept";
    EXPECT_TRUE(second->choosedImage->gameObject->ActiveSelf());

    const int price = second->data->GetMoney();
    // The confirm handler is called directly, here and again below, so the second call tests the
    // handler's own check for an owned paint.
    second->BuyYes();
    EXPECT_EQ(User().GetMoney(), 5000 - price);
    EXPECT_TRUE(second->data->GetIsunlcok());
    EXPECT_FALSE(second->carlock->gameObject->ActiveSelf());
    EXPECT_EQ(car->GetOldpaint()->Key, second->data->Key) << "a bought paint is kept";
    second->BuyYes();
    EXPECT_EQ(User().GetMoney(), 5000 - price) << "an owned paint is not charged again";

    garage->Play();
    Step();
    EXPECT_NE(Orbix::Widget::WidgetManager::Instance()->GetWidget(WidgetName::CraneModePanel), nullptr);
    // Play also stores the key of the vehicle on show as the current one.
    EXPECT_EQ(engine::Prefs::GetString("UserData_nowcar", ""), car->Key);
}

TEST_F(GarageOldTest, Play_TheCranePanelCarriesTheModesPriceAndLock) {
    // Locked: the panel asks the mode's 30 diamonds; unlocked: UNLOCK charges nothing again.
    for (bool open : {false, true}) {
        Main::Sington()->GetModeData(6)->SetIsunlcok(open);
        // Reset on each pass because the locked pass spends 100 - 30 = 70; without it the unlocked
        // pass would start from 70 and its check for 100 would fail.
        User().SetDiamond(100);
        Open();
        garage->Play();
        Step();
        // The cast gives null for a missing widget and for one of another type, so the single
        // assertion below covers both.
        auto* panel = dynamic_cast<CraneModePanel*>(
            Orbix::Widget::WidgetManager::Instance()->GetWidget(WidgetName::CraneModePanel));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->price, Main::Sington()->GetModeData(6)->GetMoney());
        EXPECT_EQ(panel->price, 30);
        EXPECT_EQ(panel->isLock, !open);
        panel->OnClick();
        EXPECT_EQ(User().GetDiamond(), open ? 100 : 70) << (open ? "open" : "locked");
    }
}

TEST_F(GarageOldTest, Wheel_AnUnpaidPreviewGoesBackToTheOwnedWheelOnPlay) {
    Open();
    auto car = garage->GetNowCar();
    // The kept wheel is noted before the preview, since Play is expected to return to it.
    const auto owned = car->GetOldwheel();
    ASSERT_NE(owned, nullptr);
    // The first locked wheel in the list is searched for, so the test does not depend on its
    // position. Button may give null for an entry and is tested before its data is read.
    ItemBuyButton* locked = nullptr;
    for (size_t i = 0; i < garage->wheels->list.size() && !locked; ++i)
        if (garage->wheels->Button(i) && !garage->wheels->Button(i)->data->GetIsunlcok()) locked = garage->wheels->Button(i);
    ASSERT_NE(locked, nullptr);
    locked->OnClick();
    ASSERT_EQ(car->GetNowwheel()->Key, locked->data->Key) << "previewed";
    garage->Play();
    EXPECT_EQ(car->GetNowwheel()->Key, owned->Key) << "the unpaid wheel is not driven";
    // The wheel is also read back from the store under the vehicle's key, so the return to the
    // kept wheel has to be saved and not just shown.
    std::string saved;
    EXPECT_TRUE(engine::DataPrefs::ReadString(car->Key + "_nowwheel", saved));
    EXPECT_EQ(saved, owned->Key);
}

TEST_F(GarageOldTest, CareerTrucks_StandInTheGarageWithTheirShowModels) {
    // Open would set mode 6, so the career mode is stored and the scene loaded by hand here.
    Main::Sington()->SetNowMode(1);
    LoadScene("GarageOld");
    StepSeconds(0.5);
    garage = engine::FindObjectOfType<Garage_Old>();
    ASSERT_NE(garage, nullptr);
    ASSERT_EQ(garage->carShows.size(), 8u);
    for (auto& show : garage->carShows) EXPECT_NE(show, nullptr);
    // The log is searched as well, which catches a missing resource even where every model slot is
    // filled.
    EXPECT_FALSE(Logged().Contains("Resource not found"));
}

}  // namespace
