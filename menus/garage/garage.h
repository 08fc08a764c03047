#pragma once
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "framework/core/notification_center.h"
#include "framework/data/car_record.h"
#include "services/ads/sdk_component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
class BuyCarControl;
class PaintItemControl;
class RecyclingScroller;
class ThreeStateButton;
class UnlockTypePanel;
class WheelItemControl;

// The garage screen: the current mode's vehicles one at a time as show models, with the vehicle
// carousel, the paint and wheel lists, four tabs, the speed and handling bars, purchases and
// upgrades. Paint and wheel previews go into the vehicle record at once; Play turns a locked
// preview back into the last owned choice, stores the vehicle and opens the level and map panel.
// All money here is taken through the player record's setter.
//
// Sections of garage.cpp: creation and start; the page refresh; tabs; lists at rest and previews;
// purchases and upgrades; play and back.
class Garage : public SDKComponent {
    ENGINE_COMPONENT(Garage, SDKComponent)
public:
    static constexpr int kMaxLevel = 5;
    static constexpr float kSpeedScale = 70;
    static constexpr float kHandlingScale = 60;
    static constexpr const char* kShowModelFolder = "ShowBus/Truck/";

    static inline engine::Ref<Garage> single;

    // The unlock-all-vehicles offer; none in this build, kept for scenes that place one.
    engine::Ref<engine::GameObject> unlockAllCars;
    engine::Ref<UnlockTypePanel> unlockPanel;
    int nowCar = 0;
    std::vector<std::shared_ptr<CarRecord>> cars;
    std::vector<engine::Ref<engine::GameObject>> carShows;
    engine::Ref<engine::Transform> busSpace;
    engine::Ref<engine::Slider> speedLevel, speedMaxLevel, handlLevel, handlMaxLevel;
    engine::Ref<engine::Slider> speedLevel2, speedMaxLevel2, handlLevel2, handlMaxLevel2;
    engine::Ref<engine::Text> upDateNeedMoney;
    bool isnowPageLock = false;
    engine::Ref<RecyclingScroller> buyCarScroller, paintScroller, wheelScroller;
    engine::Ref<ThreeStateButton> paintButton, wheelButton, upgredeButton, buyCarButton;
    engine::Ref<BuyCarControl> CarControl;
    engine::Ref<PaintItemControl> paintItemControl;
    engine::Ref<WheelItemControl> wheelControl;
    // The level and map panel that Play opens (its "Show"), and the top bar that opens the daily
    // panel; both are instances of other screens' prefabs placed in the scene.
    engine::Ref<engine::GameObject> levelAndScenePanel;
    engine::Ref<engine::GameObject> topBar;

    void FreashPage();
    // The shown vehicle; none while the mode has no vehicles.
    std::shared_ptr<CarRecord> GetNowCar() const;
    void BuyCarClick();
    void PaintClick();
    void WheelClick();
    void UpgradeClick();
    void BuyCarDragEnd(int i);
    // Shows vehicle `i` as the carousel coming to rest on it would, and brings the carousel there.
    void ShowCar(int i);
    void PaintDragEnd(int i);
    void WheelDragEnd(int i);
    int GetNowPaintNumber() const;
    int GetNowWheelNumber() const;
    void ChangeColor(const NotificationCenter::Notification& notification);
    void ChangeWheel(const NotificationCenter::Notification& notification);
    void Play();
    void BuyCar();
    void BuyCarYes();
    void OnClickUpdate();
    void UpgradeYes();
    void OnFullUpdate();
    void OnBack();
    void UnlockVehicleSuccess();
    void GoShop();
    void OnRewardAdCompleted() override;
    void FreshUnlockAllItem();
    void CheckCarSurface() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class Tab { BuyCar, Paint, Wheel, Upgrade };
    void ShowTab(Tab tab);
    // FreashPage; `reloadItemLists` rebuilds the paint and wheel lists instead of redrawing them.
    void RefreshPage(bool reloadItemLists);
    void JumpCarouselToShownVehicle();
    engine::Routine OpenDailyBonusLater();
    // After NEXT toward a locked map: the level and map panel opens on that map's card, whose
    // unlock ways are the offer.
    engine::Routine OpenMapOfferLater();
    void UnlockVehicle(const std::shared_ptr<CarRecord>& car);
    // One level more for an owned vehicle below the top level; false (with a log line) otherwise.
    bool CanUpgrade(const std::shared_ptr<CarRecord>& car) const;
    void AddUpgradeLevel(const std::shared_ptr<CarRecord>& car);
    void SetBars(float speed, float speedMax, float handling, float handlingMax);
    // The preview of a paint or wheel cell; `paint` picks the record fields and the sound.
    void Preview(const NotificationCenter::Notification& notification, bool paint);
    // Brings the list to rest on entry `i`: clicks the centred cell when it shows that entry.
    void ListCameToRest(int i, bool paint);
    void PlaySound(const char* name) const;
    // The vehicle an advertisement upgrade was asked for.
    std::shared_ptr<CarRecord> adUpgradeCar_;
};
