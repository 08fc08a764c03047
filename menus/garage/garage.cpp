// Sections: creation and start; the page refresh; tabs; lists at rest and previews; purchases and
// upgrades; play and back.
#include "menus/garage/garage.h"

#include <string>

#include "engine/core/prefs.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/change_scene.h"
#include "framework/data/main.h"
#include "framework/ui/recycling_scroller.h"
#include "framework/ui/three_state_button.h"
#include "framework/ui/ui_tween.h"
#include "levels/car_park_game_rule.h"
#include "menus/levelselect/scene_button.h"
#include "menus/levelselect/scene_select.h"
#include "menus/daily/daily_bonus_control.h"
#include "menus/garage/buy_car_control.h"
#include "menus/garage/car_item_control.h"
#include "menus/garage/car_items_view.h"
#include "menus/garage/unlock_type_panel.h"
#include "services/ads/sdk_manager.h"
#include "services/ads/watch_ad_to_unlock_item.h"

ENGINE_REGISTER(Garage)
void Garage::Reflect(engine::TypeBuilder<Garage>& t) {
    // Several of these names are also written as strings elsewhere: Start invokes
    // "JumpCarouselToShownVehicle" and observes "ChangeColor" and "ChangeWheel", and the unlock
    // panel is given "UnlockVehicleSuccess". Renaming a method means changing its string as well.
    t.Field("unlockAllCars", &Garage::unlockAllCars)
        .Field("unlockPanel", &Garage::unlockPanel)
        .Field("nowCar", &Garage::nowCar)
        .Field("busSpace", &Garage::busSpace)
        .Field("speedLevel", &Garage::speedLevel)
        .Field("speedMaxLevel", &Garage::speedMaxLevel)
        .Field("handlLevel", &Garage::handlLevel)
        .Field("handlMaxLevel", &Garage::handlMaxLevel)
        .Field("speedLevel2", &Garage::speedLevel2)
        .Field("speedMaxLevel2", &Garage::speedMaxLevel2)
        .Field("handlLevel2", &Garage::handlLevel2)
        .Field("handlMaxLevel2", &Garage::handlMaxLevel2)
        .Field("upDateNeedMoney", &Garage::upDateNeedMoney)
        .Field("buyCarScroller", &Garage::buyCarScroller)
        .Field("paintScroller", &Garage::paintScroller)
        .Field("wheelScroller", &Garage::wheelScroller)
        .Field("paintButton", &Garage::paintButton)
        .Field("wheelButton", &Garage::wheelButton)
        .Field("upgredeButton", &Garage::upgredeButton)
        .Field("buyCarButton", &Garage::buyCarButton)
        .Field("CarControl", &Garage::CarControl)
        .Field("paintItemControl", &Garage::paintItemControl)
        .Field("wheelControl", &Garage::wheelControl)
        .Field("levelAndScenePanel", &Garage::levelAndScenePanel)
        .Field("topBar", &Garage::topBar)
        .Method("FreashPage", &Garage::FreashPage)
        .Method("BuyCarClick", &Garage::BuyCarClick)
        .Method("PaintClick", &Garage::PaintClick)
        .Method("WheelClick", &Garage::WheelClick)
        .Method("UpgradeClick", &Garage::UpgradeClick)
        .Method("BuyCarDragEnd", &Garage::BuyCarDragEnd)
        .Method("PaintDragEnd", &Garage::PaintDragEnd)
        .Method("WheelDragEnd", &Garage::WheelDragEnd)
        .Method("ChangeColor", &Garage::ChangeColor)
        .Method("ChangeWheel", &Garage::ChangeWheel)
        .Method("Play", &Garage::Play)
        .Method("BuyCar", &Garage::BuyCar)
        .Method("BuyCarYes", &Garage::BuyCarYes)
        .Method("OnClickUpdate", &Garage::OnClickUpdate)
        .Method("UpgradeYes", &Garage::UpgradeYes)
        .Method("OnFullUpdate", &Garage::OnFullUpdate)
        .Method("OnBack", &Garage::OnBack)
        .Method("UnlockVehicleSuccess", &Garage::UnlockVehicleSuccess)
        .Method("GoShop", &Garage::GoShop)
        .Method("JumpCarouselToShownVehicle", &Garage::JumpCarouselToShownVehicle)
        .Method("CheckCarSurface", &Garage::CheckCarSurface);
}

namespace {

// The order must match the button array in ShowTab, which uses one index for both: vehicles,
// paint, wheels, upgrade.
constexpr const char* kBanners[] = {"BuyCarBanner", "PaintBanner", "WheelBanner", "UpgardeBanner"};

// Two records with the same Key count as the same item even if they are separate objects. A null
// matches nothing, not even another null.
bool SameKey(const std::shared_ptr<ItemRecord>& a, const std::shared_ptr<ItemRecord>& b) {
    return a && b && a->Key == b->Key;
}

void SetSlider(engine::Slider* slider, float value) {
    if (slider) slider->SetValue(value);
}

}  // namespace

// Creation and start

void Garage::Awake() {
    single = this;
    auto mode = Main::Sington()->GetNowModeData();
    cars = mode->Car_list;
    const std::string chosen = mode->GetNowCar() ? mode->GetNowCar()->Key : std::string();
    for (size_t i = 0; i < cars.size(); ++i) {
        // Stays null for an empty vehicle entry or a model that is not found. The entry is added
        // to carShows all the same, so that carShows[i] belongs to cars[i].
        engine::GameObject* show = nullptr;
        if (cars[i]) {
            if (auto* model = engine::Resources::Load<engine::GameObject>(kShowModelFolder + cars[i]->GetToshow()))
                show = engine::Instantiate(model, busSpace.Get(), false);
            // If no vehicle has the chosen key, nowCar keeps the value it had before the loop.
            if (cars[i]->Key == chosen) nowCar = static_cast<int>(i);
        }
        carShows.emplace_back(show);
    }
}

void Garage::Start() {
    UITween::SetTweenHide("CarLock");
    // The flag mirrors the "CarLock" tween and is reset together with it. Both must happen before
    // BuyCarClick below, whose refresh shows the lock again if the vehicle is locked.
    isnowPageLock = false;
    // The listeners capture this reference and test it, so an event that arrives after the page is
    // gone calls nothing.
    engine::Ref<Garage> self(this);
    auto bindTab = [self](ThreeStateButton* tab, void (Garage::*click)()) {
        if (!tab || !tab->_button) return;
        tab->_button->onClick.AddListener([self, click] {
            if (self) (self.Get()->*click)();
        });
    };
    bindTab(paintButton.Get(), &Garage::PaintClick);
    bindTab(wheelButton.Get(), &Garage::WheelClick);
    bindTab(upgredeButton.Get(), &Garage::UpgradeClick);
    bindTab(buyCarButton.Get(), &Garage::BuyCarClick);
    // The jump is delayed because BuyCarControl::JumpTo does nothing while its list has not been
    // made; a jump made right here could be lost.
    Invoke("JumpCarouselToShownVehicle", 0.2f);
    auto bindRest = [self](RecyclingScroller* list, void (Garage::*rest)(int)) {
        if (!list) return;
        // The list passes the index it stopped on, and the handlers check it against their own
        // lists.
        list->DragEndEvent.AddListener([self, rest](int i) {
            if (self) (self.Get()->*rest)(i);
        });
    };
    bindRest(buyCarScroller.Get(), &Garage::BuyCarDragEnd);
    bindRest(paintScroller.Get(), &Garage::PaintDragEnd);
    bindRest(wheelScroller.Get(), &Garage::WheelDragEnd);
    BuyCarClick();  // opens the first tab and refreshes the page
    NotificationCenter::DefaultCenter()->AddObserver(this, "ChangeColor");
    NotificationCenter::DefaultCenter()->AddObserver(this, "ChangeWheel");
    StartCoroutine(OpenDailyBonusLater());
    StartCoroutine(OpenMapOfferLater());
}

void Garage::OnDestroy() {
    // Another garage may have put itself in `single` since; clearing it without this test would
    // drop the newer one.
    if (single.Get() == this) single = nullptr;
}

void Garage::JumpCarouselToShownVehicle() {
    if (CarControl) CarControl->JumpTo(nowCar);
}

engine::Routine Garage::OpenDailyBonusLater() {
    co_await engine::WaitForSecondsRealtime{2};
    // Asked after the wait, so the answer is the one that holds when the window would open.
    if (!DailyBonusControl::TodayIsFirstEnterGame()) co_return;
    // A bar assigned in the scene is preferred, and the search by name is the fallback.
    engine::GameObject* bar = topBar ? topBar.Get() : engine::GameObject::Find("TopBar");
    if (bar) bar->SendMessage("OnDailyClick");
    else engine::Log::Warning("Garage: no top bar in the scene to open the daily bonus", this);
}

engine::Routine Garage::OpenMapOfferLater() {
    const std::string mapKey = engine::Prefs::GetString(CarParkGameRule::kMapOfferKey, "");
    if (mapKey.empty()) co_return;
    // The offer is removed before it is shown, so it is made once even if the panel or a matching
    // card turns out to be missing.
    engine::Prefs::DeleteKey(CarParkGameRule::kMapOfferKey);
    // The panel's map cards are filled at their start.
    co_await engine::WaitForSecondsRealtime{0.3f};
    // Opening the panel this way also runs Play's other steps: locked previews are dropped and the
    // shown vehicle becomes the current one.
    Play();
    _SceneSelect* maps = _SceneSelect::single.Get();
    if (!maps) co_return;
    for (auto& card : maps->sceneButtons)
        if (card && card->data && card->data->Key == mapKey) {
            // The card itself is the sender, which tells the receiver which map was chosen.
            NotificationCenter::DefaultCenter()->PostNotification(card.Get(), "ChooseScene");
            co_return;
        }
}

std::shared_ptr<CarRecord> Garage::GetNowCar() const {
    // Both ends are checked, so an empty list or a bad index gives null. The entry itself can be
    // null too, so callers test the result in either case.
    if (nowCar < 0 || nowCar >= static_cast<int>(cars.size())) return nullptr;
    return cars[nowCar];
}

// The page refresh

void Garage::FreashPage() { RefreshPage(false); }

// Brings the whole page in line with nowCar and that vehicle's record. Callers change the record
// first and refresh afterwards. Pass true when the vehicle has changed, which reloads the paint
// and wheel lists; with false they are refilled and their visible cells redrawn.
void Garage::RefreshPage(bool reloadItemLists) {
    FreshUnlockAllItem();
    if (CarControl) CarControl->freshData();
    if (paintItemControl) paintItemControl->FreshView(reloadItemLists);
    if (wheelControl) wheelControl->FreshView(reloadItemLists);
    // The other models are hidden before the current one is shown, so two vehicles do not stand in
    // the same space.
    for (size_t i = 0; i < carShows.size(); ++i)
        if (static_cast<int>(i) != nowCar) UnlockTypePanel::ToggleOjectActive(carShows[i].Get(), false);
    if (nowCar >= 0 && nowCar < static_cast<int>(carShows.size()))
        UnlockTypePanel::ToggleOjectActive(carShows[nowCar].Get(), true);

    auto car = GetNowCar();
    // The lists and models are updated by now, while the lock, price and bars keep their last
    // state.
    if (!car) {
        engine::Log::Warning("Garage: the mode has no vehicle to show", this);
        return;
    }
    if (!car->GetIsunlcok()) {
        // The tween is started only when the state changes, so repeated refreshes of a locked
        // vehicle do not replay it. "ResetCamera" is posted on each of them.
        if (!isnowPageLock) {
            UITween::SetTweenTarget("CarLock");
            isnowPageLock = true;
        }
        NotificationCenter::DefaultCenter()->PostNotification(this, "ResetCamera");
    } else if (isnowPageLock) {
        UITween::SetTweenHide("CarLock");
        isnowPageLock = false;
    }
    if (unlockPanel) {
        engine::Ref<Garage> self(this);
        // The operation names its vehicle, so a late advertisement pays for the vehicle asked for.
        unlockPanel->SetUnlockData(*car, PanelAction{[self, car] {
                                                         if (self) self->UnlockVehicle(car);
                                                     },
                                                     gameObject->Name(), "UnlockVehicleSuccess"});
    }
    if (upDateNeedMoney) upDateNeedMoney->SetText(std::to_string(car->GetUpDateMoney()));
    if (car->GetNowLevel() > 4) UITween::HideTween("UpgradeButton");
    else UITween::ShowTween("UpgradeButton");
    // The bars compare the present level with the top one. With speed 60 and 5 more per level,
    // level 2 gives 70 divided by kSpeedScale, and the second bar puts kMaxLevel in place of the
    // 2.
    float level = static_cast<float>(car->GetNowLevel());
    float top = static_cast<float>(kMaxLevel);
    SetBars((car->GetSpeed() + car->GetSpeedAdd() * level) / kSpeedScale,
            (car->GetSpeed() + car->GetSpeedAdd() * top) / kSpeedScale,
            (car->GetHandl() + car->GetHandlAdd() * level) / kHandlingScale,
            (car->GetHandl() + car->GetHandlAdd() * top) / kHandlingScale);
}

// Each value goes to two sliders, so both sets of bars agree. Either slider may be absent.
void Garage::SetBars(float speed, float speedMax, float handling, float handlingMax) {
    for (auto* slider : {speedLevel.Get(), speedLevel2.Get()}) SetSlider(slider, speed);
    for (auto* slider : {speedMaxLevel.Get(), speedMaxLevel2.Get()}) SetSlider(slider, speedMax);
    for (auto* slider : {handlLevel.Get(), handlLevel2.Get()}) SetSlider(slider, handling);
    for (auto* slider : {handlMaxLevel.Get(), handlMaxLevel2.Get()}) SetSlider(slider, handlingMax);
}

void Garage::FreshUnlockAllItem() {
    // The unlock-all offer is not part of this build; a scene that places one is told so once.
    if (unlockAllCars) unlockAllCars->SendMessage("SetGarage", engine::Variant(static_cast<engine::Object*>(this)),
                                                  engine::SendMessageOptions::DontRequireReceiver);
}

// Tabs

void Garage::ShowTab(Tab tab) {
    // The tab's number is used as an index, so the order of the enum, kBanners and the array below
    // must stay the same.
    int chosen = static_cast<int>(tab);
    for (int i = 0; i < 4; ++i) {
        if (i == chosen) UITween::ShowTween(kBanners[i]);
        else UITween::HideTween(kBanners[i]);
    }
    ThreeStateButton* tabs[] = {buyCarButton.Get(), paintButton.Get(), wheelButton.Get(), upgredeButton.Get()};
    for (int i = 0; i < 4; ++i)
        if (tabs[i]) tabs[i]->SetChoosed(i == chosen);
}

void Garage::BuyCarClick() {
    ShowTab(Tab::BuyCar);
    FreashPage();
    WatchAdToUnlockItem::CloseInfo();
}

void Garage::PaintClick() {
    ShowTab(Tab::Paint);
    WatchAdToUnlockItem::CloseInfo();
    // The list is moved to the item in use and then treated as if a drag had ended there, so
    // opening the tab selects that item through the same path as scrolling to it.
    int i = GetNowPaintNumber();
    if (paintItemControl) paintItemControl->JumpTo(i);
    PaintDragEnd(i);
}

void Garage::WheelClick() {
    ShowTab(Tab::Wheel);
    WatchAdToUnlockItem::CloseInfo();
    // Same steps as PaintClick: jump first, so that the wheel's cell can be among the visible ones
    // when WheelDragEnd looks for it.
    int i = GetNowWheelNumber();
    if (wheelControl) wheelControl->JumpTo(i);
    WheelDragEnd(i);
}

void Garage::UpgradeClick() {
    ShowTab(Tab::Upgrade);
    WatchAdToUnlockItem::CloseInfo();
}

// Lists at rest and previews

void Garage::BuyCarDragEnd(int i) {
    // An index outside the list is logged and the shown vehicle stays.
    if (i < 0 || i >= static_cast<int>(cars.size())) {
        engine::Log::Warning("Garage: the carousel stopped on " + std::to_string(i) + ", which is no vehicle", this);
        return;
    }
    // Set before the refresh, because the lists, models and prices are all read through nowCar.
    nowCar = i;
    // Another vehicle has other paints and wheels: the item lists are rebuilt, not just redrawn.
    RefreshPage(true);
}

void Garage::ShowCar(int i) {
    BuyCarDragEnd(i);
    // The carousel goes to nowCar, not to `i`, so after a rejected index it returns to the vehicle
    // still shown.
    JumpCarouselToShownVehicle();
}

void Garage::PaintDragEnd(int i) { ListCameToRest(i, true); }

void Garage::WheelDragEnd(int i) { ListCameToRest(i, false); }

// Selects the item the list stopped on by finding its visible cell and clicking it in code. The
// page is refreshed whether or not a cell was found.
void Garage::ListCameToRest(int i, bool paint) {
    auto car = GetNowCar();
    const auto* items = car ? (paint ? &car->paint_list : &car->wheel_list) : nullptr;
    // With an empty list, index 0 from GetNowPaintNumber ends here, since 0 is not below a size of
    // 0.
    if (!items || i < 0 || i >= static_cast<int>(items->size()) || !(*items)[i]) {
        FreashPage();
        return;
    }
    const auto& item = (*items)[i];
    RecyclingScroller* list = paint ? paintScroller.Get() : wheelScroller.Get();
    CarItemsView* centred = nullptr;
    if (list) {
        const auto& visible = list->activeCellViews();
        // Position 3 is tried before 2, and the cell must also hold the wanted item, so a
        // neighbour at either position is not selected by mistake.
        for (int position : {3, 2}) {
            if (position >= visible.Count) continue;
            auto* cell = dynamic_cast<CarItemsView*>(visible[position].Get());
            if (!cell || !cell->_data) continue;
            // Paints match by resource, so separate records with the same one are equal here.
            // Wheels must be the very same record.
            bool match = paint ? cell->_data->GetResouce() == item->GetResouce() : cell->_data == item;
            if (match) {
                centred = cell;
                break;
            }
        }
    }
    if (centred) {
        // The type is set before the click because OnClick uses it to pick both the question and
        // the notification.
        centred->type = paint ? CarItemsView::ItemType::paint : CarItemsView::ItemType::wheel;
        centred->OnClick();
    }
    FreashPage();
}

int Garage::GetNowPaintNumber() const {
    auto car = GetNowCar();
    if (!car) return 0;
    for (size_t i = 0; i < car->paint_list.size(); ++i)
        if (SameKey(car->paint_list[i], car->GetNowpaint())) return static_cast<int>(i);
    // No match gives the first entry, so callers always have an index to jump to; the list may
    // still be empty.
    return 0;
}

int Garage::GetNowWheelNumber() const {
    auto car = GetNowCar();
    if (!car) return 0;
    // The key is used for the log only; the match below goes through SameKey.
    const std::string key = car->GetNowwheel() ? car->GetNowwheel()->Key : std::string();
    engine::Log::Info("cars[nowCar].nowwheel.Key:" + key);
    for (size_t i = 0; i < car->wheel_list.size(); ++i) {
        engine::Log::Info("cars[nowCar].nowwheel.Key:" + key);
        if (SameKey(car->wheel_list[i], car->GetNowwheel())) return static_cast<int>(i);
    }
    return 0;
}

void Garage::ChangeColor(const NotificationCenter::Notification& notification) { Preview(notification, true); }

void Garage::ChangeWheel(const NotificationCenter::Notification& notification) { Preview(notification, false); }

// Puts the sender's item on the shown vehicle. The "now" item is what the vehicle wears, and the
// "old" one is the last owned choice. With red owned, previewing a locked blue makes now blue and
// leaves old red, which Play puts back.
void Garage::Preview(const NotificationCenter::Notification& notification, bool paint) {
    auto* cell = dynamic_cast<CarItemsView*>(notification.sender.Get());
    auto car = GetNowCar();
    // A sender that is no item cell, a cell without data or a page without a vehicle changes
    // nothing.
    if (!cell || !cell->_data || !car) return;
    const auto& item = cell->_data;
    const auto& now = paint ? car->GetNowpaint() : car->GetNowwheel();
    const auto& owned = paint ? car->GetOldpaint() : car->GetOldwheel();
    if (SameKey(item, now)) {
        // Bought while previewed: it becomes the owned choice that Play keeps.
        if (item->GetIsunlcok() && !SameKey(item, owned)) {
            if (paint) car->SetOldpaint(item);
            else car->SetOldwheel(item);
        }
        // The item is on the vehicle already, so there is no sound and no surface update.
        return;
    }
    PlaySound(paint ? "Paint" : "WheelUpdate");
    if (paint) {
        // An owned item becomes both the owned and the worn choice; a locked one only the worn.
        if (item->GetIsunlcok()) car->SetOldpaint(item);
        car->SetNowpaint(item);
    } else {
        if (item->GetIsunlcok()) car->SetOldwheel(item);
        car->SetNowwheel(item);
    }
    // Sent after the record is changed, so a listener that reads the vehicle finds the new item.
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreashPartyBusSurface");
}

// Purchases and upgrades

void Garage::BuyCar() { BuyCarYes(); }

void Garage::BuyCarYes() {
    auto car = GetNowCar();
    if (!car) return;
    // Stops a repeated confirmation from charging for the same vehicle again.
    if (car->GetIsunlcok()) {
        engine::Log::Info("Garage: " + car->Key + " is owned already; nothing to pay", this);
        return;
    }
    // The money and what it buys are saved together, or neither is.
    engine::Prefs::Transaction purchase;
    // The transaction object lives until the function ends, so the unlock on the next line belongs
    // to it as well.
    if (!UnlockTypePanel::TryPay(gameObject, car->GetMoney())) return;
    UnlockVehicle(car);
}

// Uses the vehicle shown at the time of the call, unlike the panel's operation from RefreshPage,
// which carries its own.
void Garage::UnlockVehicleSuccess() { UnlockVehicle(GetNowCar()); }

void Garage::UnlockVehicle(const std::shared_ptr<CarRecord>& car) {
    if (!car) return;
    // The record is unlocked before the refresh, which reads it to hide the lock.
    car->SetIsunlcok(true);
    FreashPage();
    PlaySound("Buy");
}

void Garage::OnClickUpdate() { UpgradeYes(); }

// Shared by the paid and the advertisement upgrade. It refuses a null vehicle as well as locked
// and full ones, so AddUpgradeLevel can use its argument without a check.
bool Garage::CanUpgrade(const std::shared_ptr<CarRecord>& car) const {
    if (!car) return false;
    if (!car->GetIsunlcok()) {
        engine::Log::Info("Garage: " + car->Key + " is locked; buy it before upgrading", this);
        return false;
    }
    if (car->GetNowLevel() >= kMaxLevel) {
        engine::Log::Info("Garage: " + car->Key + " is fully upgraded", this);
        return false;
    }
    return true;
}

void Garage::UpgradeYes() {
    auto car = GetNowCar();
    if (!CanUpgrade(car)) return;
    // The money and what it buys are saved together, or neither is.
    engine::Prefs::Transaction purchase;
    // The price is read before the level rises, and a refused payment leaves the level as it was.
    if (!UnlockTypePanel::TryPay(gameObject, car->GetUpDateMoney())) return;
    AddUpgradeLevel(car);
}

void Garage::OnFullUpdate() {
    auto car = GetNowCar();
    if (!CanUpgrade(car)) return;
    engine::Log::Info(car->GetFullUpdatekey(), this);
    // Stored before the advertisement is requested, so it is in place however soon the completion
    // comes.
    adUpgradeCar_ = car;
    SDKManager::WatchRewardAd(this);
}

void Garage::OnRewardAdCompleted() {
    // The level goes to the vehicle the advertisement was asked for.
    auto car = std::exchange(adUpgradeCar_, nullptr);
    // Checked again because the vehicle may have reached the top level by a paid upgrade since the
    // request.
    if (CanUpgrade(car)) AddUpgradeLevel(car);
}

void Garage::AddUpgradeLevel(const std::shared_ptr<CarRecord>& car) {
    // Both callers have passed CanUpgrade, so the new level is at most kMaxLevel.
    car->SetNowLevel(car->GetNowLevel() + 1);
    FreashPage();
    PlaySound("upgrade");
}

void Garage::GoShop() {
    UnlockTypePanel::OpenShop(this, "Garage: no widget manager in the scene; the shop stays closed");
}

void Garage::PlaySound(const char* name) const { engine::AudioManager::PlaySound(name, 1); }

// Play and back

void Garage::Play() {
    // Makes the shown vehicle the current one and opens the level panel. Within this class the
    // choice is stored only here; scrolling through the carousel changes just nowCar.
    auto car = GetNowCar();
    if (!car) return;
    bool paintLocked = car->GetNowpaint() && !car->GetNowpaint()->GetIsunlcok();
    bool wheelLocked = car->GetNowwheel() && !car->GetNowwheel()->GetIsunlcok();
    // One locked item sends both back to the owned choices. An owned item chosen through Preview
    // is already its own owned choice, so it is not lost when only the other one was locked.
    if (paintLocked || wheelLocked) {
        if (car->GetOldpaint()) car->SetNowpaint(car->GetOldpaint());
        if (car->GetOldwheel()) car->SetNowwheel(car->GetOldwheel());
    }
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreashPartyBusSurface");
    // The user data gets the key and the mode data gets the record; Awake finds the vehicle again
    // through the mode's record.
    Main::Sington()->GetUserData()->SetNowcar(car->Key);
    Main::Sington()->GetNowModeData()->SetNowCar(car);
    if (levelAndScenePanel) levelAndScenePanel->SendMessage("Show");
    else engine::Log::Warning("Garage: no level and map panel in the scene", this);
}

void Garage::OnBack() { ChangeScene::StartChange("SceneSelect", 2); }
