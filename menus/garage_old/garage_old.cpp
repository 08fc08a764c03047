/*
 * Runs the older garage screen: browsing the current mode's vehicles, buying and upgrading them,
 * trying paints and wheels, and going on to play with the shown one. nowCar indexes both cars and
 * carShows; paging, buying and upgrading go through FreashPage, which redraws the page from the
 * record and tells the tiles to refresh. Purchases with money take two steps, a question dialog
 * and then a Yes method called by name. Paint and wheel choices arrive as notifications, are
 * written to the vehicle as previews, and are settled by Play before a mode screen opens.
 */
#include "menus/garage_old/garage_old.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "framework/data/main.h"
#include "framework/ui/info_windows_ctrl.h"
#include "framework/ui/ui_tween.h"
#include "menus/garage_old/item_buy_button.h"
#include "menus/modes/crane_mode_panel.h"
#include "menus/modes/mode_panel_base.h"
#include "services/ads/sdk_manager.h"

ENGINE_REGISTER(Garage_Old)
void Garage_Old::Reflect(engine::TypeBuilder<Garage_Old>& t) {
    t.Field("busSpace", &Garage_Old::busSpace)
        .Field("paints", &Garage_Old::paints)
        .Field("wheels", &Garage_Old::wheels)
        .Field("speedLevel", &Garage_Old::speedLevel)
        .Field("speedMaxLevel", &Garage_Old::speedMaxLevel)
        .Field("handlLevel", &Garage_Old::handlLevel)
        .Field("handlMaxLevel", &Garage_Old::handlMaxLevel)
        .Field("upDateNeedMoney", &Garage_Old::upDateNeedMoney)
        .Field("carNeedMoney", &Garage_Old::carNeedMoney)
        .Field("paintButton", &Garage_Old::paintButton)
        .Field("wheelButton", &Garage_Old::wheelButton)
        .Field("upgradeButton", &Garage_Old::upgradeButton)
        .Field("upgradeSlider", &Garage_Old::upgradeSlider)
        .Field("speedAndHandleLevel", &Garage_Old::speedAndHandleLevel)
        .Method("PaintClick", &Garage_Old::PaintClick)
        .Method("WheelClick", &Garage_Old::WheelClick)
        .Method("UpgradeClick", &Garage_Old::UpgradeClick)
        .Method("OnLeft", &Garage_Old::OnLeft)
        .Method("OnRight", &Garage_Old::OnRight)
        .Method("BuyCar", &Garage_Old::BuyCar)
        .Method("OnClickUpdate", &Garage_Old::OnClickUpdate)
        .Method("OnFullUpdate", &Garage_Old::OnFullUpdate)
        .Method("Play", &Garage_Old::Play)
        .Method("setUpgradeSliderActive", &Garage_Old::setUpgradeSliderActive)
        .Method("BuyCarYes", &Garage_Old::BuyCarYes)
        .Method("UpgradeYes", &Garage_Old::UpgradeYes)
        .Method("GoShop", &Garage_Old::GoShop)
        .Method("ChangeColor", &Garage_Old::ChangeColor)
        .Method("ChangeWheel", &Garage_Old::ChangeWheel)
        .Method("ChangeBoard", &Garage_Old::ChangeBoard);
}

namespace {

template <typename Call>
void Bind(ThreeStateButton* tab, engine::Ref<Garage_Old> self, Call call) {
    // A missing tab, or a tab without its button, gets no listener. The listener holds a Ref to
    // the garage and tests it on each press before calling through it.
    if (!tab || !tab->_button) return;
    tab->_button->onClick.AddListener([self, call] {
        if (self) (self.Get()->*call)();
    });
}

void Post(engine::Component* sender, const char* message) {
    NotificationCenter::DefaultCenter()->PostNotification(sender, message);
}

void Sound(const char* name) { engine::AudioManager::PlaySound(name, 1); }

}  // namespace

void Garage_Old::Start() {
    engine::Ref<Garage_Old> self(this);
    Bind(paintButton.Get(), self, &Garage_Old::PaintClick);
    Bind(wheelButton.Get(), self, &Garage_Old::WheelClick);
    Bind(upgradeButton.Get(), self, &Garage_Old::UpgradeClick);
    auto mode = Main::Sington()->GetNowModeData();
    cars = mode->GetCar_list();
    carShows.clear();
    const std::string nowKey = mode->GetNowCar() ? mode->GetNowCar()->Key : std::string();
    for (size_t i = 0; i < cars.size(); ++i) {
        engine::GameObject* show = nullptr;
        if (cars[i])
            if (auto* prefab = engine::Resources::Load<engine::GameObject>(kShowFolder + cars[i]->GetToshow()))
                show = engine::Instantiate(prefab, busSpace.Get(), false);
        // A null is stored when the record or its prefab is missing, so that carShows[i] stays the
        // model of cars[i]; with the second of three prefabs missing, the third model is still at
        // index 2.
        carShows.emplace_back(show);
        if (cars[i] && cars[i]->Key == nowKey) nowCar = static_cast<int>(i);
    }
    FreashPage(false);
    NotificationCenter::DefaultCenter()->AddObserver(this, "ChangeColor");
    NotificationCenter::DefaultCenter()->AddObserver(this, "ChangeWheel");
    WheelClick();
}

// Gives null for an index outside the list, which covers an empty list, and the slot itself may
// hold null, so callers test the result before using it.
std::shared_ptr<CarRecord> Garage_Old::GetNowCar() const {
    if (nowCar < 0 || nowCar >= static_cast<int>(cars.size())) return nullptr;
    return cars[static_cast<size_t>(nowCar)];
}

void Garage_Old::SetFill(engine::Image* image, float fill, float full) const {
    if (!image) return;
    if (full <= 0) {
        engine::Log::Warning("Garage_Old: the bars' full value is " + std::to_string(full) + "; bar left as it was",
                             this);
        return;
    }
    // The fill reaches 1 at half of full: with full at 400, a value of 100 gives 2 * 100 / 400 =
    // 0.5 and 200 gives 1.
    image->SetFillAmount(2 * fill / full);
}

void Garage_Old::FreashPage(bool) {
    for (size_t i = 0; i < carShows.size(); ++i)
        if (carShows[i]) carShows[i]->SetActive(static_cast<int>(i) == nowCar);
    auto car = GetNowCar();
    if (!car) {
        engine::Log::Warning("Garage_Old: the mode lists no vehicle " + std::to_string(nowCar), this);
        return;
    }
    if (!car->GetIsunlcok()) {
        // isnowPageLock remembers which state the tweens were last put in, so CarLock is shown on
        // the step from an owned vehicle to a locked one and not again between two locked ones.
        // ResetCamera, in contrast, is posted on each refresh of a locked vehicle.
        if (!isnowPageLock) {
            UITween::ShowTween("CarLock");
            isnowPageLock = true;
        }
        Post(this, "ResetCamera");
    } else if (isnowPageLock) {
        UITween::HideTween("CarLock");
        UITween::HideTween("BuyCarButton");
        isnowPageLock = false;
    }
    if (paints) paints->CreatList(car->GetPaint_list());
    if (wheels) wheels->CreatList(car->GetWheel_list());
    if (upDateNeedMoney) upDateNeedMoney->SetText(std::to_string(car->GetUpDateMoney()));
    if (car->GetNowLevel() > kMaxLevel - 1)
        UITween::HideTween("UpgradeButtonMask");
    else
        UITween::ShowTween("UpgradeButtonMask");
    const auto& last = cars.back();
    // The vehicles are drawn against one scale, the last vehicle at its top level plus 100, so
    // their bars can be compared while paging. If kMaxLevel were 5, a last speed of 200 with a
    // step of 20 would give 200 + 100 + 100 = 400.
    const float fullSpeed = last->GetSpeed() + last->GetSpeedAdd() * kMaxLevel + 100;
    const float fullHandling = last->GetHandl() + last->GetHandlAdd() * kMaxLevel + 100;
    const float level = static_cast<float>(car->GetNowLevel());
    SetFill(speedLevel.Get(), car->GetSpeed() + car->GetSpeedAdd() * level, fullSpeed);
    SetFill(speedMaxLevel.Get(), car->GetSpeed() + car->GetSpeedAdd() * kMaxLevel, fullSpeed);
    SetFill(handlLevel.Get(), car->GetHandl() + car->GetHandlAdd() * level, fullHandling);
    SetFill(handlMaxLevel.Get(), car->GetHandl() + car->GetHandlAdd() * kMaxLevel, fullHandling);
    if (carNeedMoney) carNeedMoney->SetText(std::to_string(car->GetMoney()));
    if (speedAndHandleLevel) speedAndHandleLevel->SetLevel(car->GetNowLevel());
    // CarListView listens for this and reloads its tiles, so a vehicle just bought loses its lock
    // there; the record therefore has to be changed before this method is called.
    Post(this, "FreshButtonState");
}

void Garage_Old::ShowTab(const char* shown) {
    struct Tab {
        const char* tween;
        ThreeStateButton* button;
    };
    for (const Tab& tab : {Tab{"PaintBanner", paintButton.Get()}, Tab{"WheelBanner", wheelButton.Get()},
                           Tab{"UpgradeBanner", upgradeButton.Get()}}) {
        // Building a std::string makes == compare the characters rather than the addresses of two
        // literals.
        const bool on = std::string(tab.tween) == shown;
        if (on)
            UITween::ShowTween(tab.tween);
        else
            UITween::HideTween(tab.tween);
        if (tab.button) tab.button->SetChoosed(on);
    }
}

void Garage_Old::PaintClick() { ShowTab("PaintBanner"); }
void Garage_Old::WheelClick() { ShowTab("WheelBanner"); }
void Garage_Old::UpgradeClick() { ShowTab("UpgradeBanner"); }

// OnLeft and OnRight stop at the ends rather than wrapping: with 4 vehicles nowCar stays within 0
// to 3, and the page is refreshed even when the index did not move.
void Garage_Old::OnLeft() {
    if (nowCar > 0) --nowCar;
    FreashPage();
}

void Garage_Old::OnRight() {
    if (nowCar + 1 < static_cast<int>(cars.size())) ++nowCar;
    FreashPage();
}

void Garage_Old::setUpgradeSliderActive(bool active) {
    if (upgradeSlider) upgradeSlider->SetActive(active);
}

// The dialog is given BuyCarYes by name, so renaming that method means changing this string and
// its entry in Reflect together.
void Garage_Old::BuyCar() {
    InfoWindowsCtrl::AddInfo(gameObject, "Do you wanna buy this vehicle?", "BuyCarYes", false, "");
}

void Garage_Old::BuyCarYes() {
    auto car = GetNowCar();
    // An owned vehicle is never charged again.
    if (!car || car->GetIsunlcok()) return;
    Main* main = Main::Sington();
    if (main->GetUserData()->GetMoney() < car->GetMoney()) {
        InfoWindowsCtrl::AddInfo(gameObject, InfoWindowsCtrl::notEnoughMoney, "GoShop", false, "");
        return;
    }
    {
        // The charge and the ownership are written under one transaction because they belong
        // together, and the block closes it before the page is redrawn.
        engine::Prefs::Transaction purchase;
        main->SpendCash(car->GetMoney());
        car->SetIsunlcok(true);
    }
    FreashPage();
    Sound("Buy");
}

void Garage_Old::OnClickUpdate() {
    InfoWindowsCtrl::AddInfo(gameObject, "Do you wanna upgrade this vehicle?", "UpgradeYes", false, "");
}

void Garage_Old::UpgradeYes() {
    auto car = GetNowCar();
    // Upgrades stop at the top level, and a vehicle not owned is not upgraded.
    if (!car || !car->GetIsunlcok() || car->GetNowLevel() >= kMaxLevel) return;
    Main* main = Main::Sington();
    if (main->GetUserData()->GetMoney() < car->GetUpDateMoney()) {
        InfoWindowsCtrl::AddInfo(gameObject, InfoWindowsCtrl::notEnoughMoney, "GoShop", false, "");
        return;
    }
    {
        engine::Prefs::Transaction purchase;
        // The price is read while the level is still the old one, so the charge is the amount the
        // check above compared.
        main->SpendCash(car->GetUpDateMoney());
        car->SetNowLevel(car->GetNowLevel() + 1);
    }
    FreashPage();
    Sound("upgrade");
}

void Garage_Old::OnFullUpdate() {
    // Without a ready advertisement the press does nothing. Otherwise the pay-out arrives in
    // OnRewardAdCompleted, which sets kMaxLevel in one go and charges no money.
    if (!SDKManager::IsRewardAdReady()) return;
    SDKManager::WatchRewardAd(this);
}

void Garage_Old::OnRewardAdCompleted() {
    auto car = GetNowCar();
    if (!car) return;
    car->SetNowLevel(kMaxLevel);
    FreashPage();
    Sound("upgrade");
}

void Garage_Old::GoShop() { ModePanelBase::PushOver(Orbix::Widget::WidgetName::ShopPanle, this); }

void Garage_Old::Preview(const NotificationCenter::Notification& notification, bool paint) {
    // A sender of another type, or none, gives null here and the message is dropped.
    auto* button = dynamic_cast<ItemBuyButton*>(notification.sender.Get());
    auto car = GetNowCar();
    if (!button || !button->data || !car) return;
    {
        engine::Prefs::Transaction preview;
        if (paint) {
            // An owned paint is also remembered as the old one, while the current one changes
            // either way. After an owned red and then an unowned blue, old is red and now is blue,
            // which lets Play go back to red.
            if (button->data->GetIsunlcok()) car->SetOldpaint(button->data);
            car->SetNowpaint(button->data);
        } else {
            if (button->data->GetIsunlcok()) car->SetOldwheel(button->data);
            car->SetNowwheel(button->data);
        }
    }
    Post(this, "FreashPartyBusSurface");
    Sound(paint ? "Paint" : "WheelUpdate");
}

void Garage_Old::ChangeColor(const NotificationCenter::Notification& notification) {
    engine::Log::Info("------ChangeColor", this);
    Preview(notification, true);
}

void Garage_Old::ChangeWheel(const NotificationCenter::Notification& notification) { Preview(notification, false); }

void Garage_Old::ChangeBoard(const NotificationCenter::Notification&) {
    Post(this, "FreashPartyBusSurface");
    Sound("WheelUpdate");
}

void Garage_Old::Play() {
    auto car = GetNowCar();
    if (car) {
        // A previewed item that was not paid for goes back to the one the vehicle owns.
        engine::Prefs::Transaction revert;
        if (car->GetNowpaint() && !car->GetNowpaint()->GetIsunlcok() && car->GetOldpaint())
            car->SetNowpaint(car->GetOldpaint());
        if (car->GetNowwheel() && !car->GetNowwheel()->GetIsunlcok() && car->GetOldwheel())
            car->SetNowwheel(car->GetOldwheel());
    }
    // Posted after the revert, so a receiver reading the vehicle finds the settled paint and
    // wheel. It goes out even when there is no vehicle, in which case no screen opens below.
    Post(this, "FreashPartyBusSurface_EnterGame");
    if (!car) return;
    Main* main = Main::Sington();
    {
        engine::Prefs::Transaction choice;
        // The choice is kept twice, by key in the user data and as a record in the mode, from
        // which Start finds nowCar again.
        main->GetUserData()->SetNowcar(car->Key);
        main->GetNowModeData()->SetNowCar(car);
    }
    // Modes other than 1 and 6 push no screen from here.
    const int mode = main->GetNowMode();
    if (mode == 1) {
        ModePanelBase::PushOver(Orbix::Widget::WidgetName::ConstructionCraneMode_Pro, this);
    } else if (mode == 6) {
        // The panel shows the mode's own price and lock, as when opened from its mode tile.
        Orbix::Widget::Widget* screen = ModePanelBase::PushOver(Orbix::Widget::WidgetName::CraneModePanel, this);
        if (auto* crane = dynamic_cast<CraneModePanel*>(screen)) crane->UpdateData(main->GetNowModeData());
    }
}
