/*
 * Keeps a list of vehicle records with the index of the current one, and the rows, bars and texts
 * that present it. The two rows are ItemListCtrl objects whose ItemBuyButton entries do not call
 * this class directly: a press reaches it as a notification, handled by ChangeColor, ChangeWheel
 * or ChangeBoard.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/notification_center.h"
#include "framework/data/car_record.h"
#include "framework/ui/three_state_button.h"
#include "menus/garage_old/item_list_ctrl.h"
#include "menus/garage_old/speed_and_handle_level.h"
#include "services/ads/sdk_component.h"

// The older garage of the construction-crane vehicles: left and right through the mode's
// vehicles, rows of paint and wheel buttons, bars for speed and handling, and purchases confirmed
// in a dialog and paid through Main::SpendCash. A rewarded advertisement upgrades to the top level.
class Garage_Old : public SDKComponent {
    ENGINE_COMPONENT(Garage_Old, SDKComponent)
public:
    static constexpr int kMaxLevel = 5;
    // Ends in a slash, so a prefab name can be appended to it directly.
    static constexpr const char* kShowFolder = "ShowBus/ConstructionCrane/";

    int nowCar = 0;
    std::vector<std::shared_ptr<CarRecord>> cars;
    std::vector<engine::Ref<engine::GameObject>> carShows;
    engine::Ref<engine::Transform> busSpace;
    // CreatList destroys a row's old buttons before it builds new ones, so a pointer got from
    // Button() must not be kept across a refill.
    engine::Ref<ItemListCtrl> paints;
    engine::Ref<ItemListCtrl> wheels;
    engine::Ref<engine::Image> speedLevel;
    engine::Ref<engine::Image> speedMaxLevel;
    engine::Ref<engine::Image> handlLevel;
    engine::Ref<engine::Image> handlMaxLevel;
    engine::Ref<engine::Text> upDateNeedMoney;
    engine::Ref<engine::Text> carNeedMoney;
    bool isnowPageLock = false;
    engine::Ref<ThreeStateButton> paintButton;
    engine::Ref<ThreeStateButton> wheelButton;
    engine::Ref<ThreeStateButton> upgradeButton;
    engine::Ref<engine::GameObject> upgradeSlider;
    engine::Ref<SpeedAndHandleLevel> speedAndHandleLevel;

    void FreashPage(bool recreatCarIcon = false);
    std::shared_ptr<CarRecord> GetNowCar() const;
    void PaintClick();
    void WheelClick();
    void UpgradeClick();
    void OnLeft();
    void OnRight();
    void BuyCar();
    void OnClickUpdate();
    void OnFullUpdate();
    void Play();
    void setUpgradeSliderActive(bool active);
    void BuyCarYes();
    void UpgradeYes();
    void GoShop();
    // ItemBuyButton::ChangeData posts these three messages with the button itself as sender, which
    // leads to its record. They arrive on a press even while the item is locked, and again once it
    // is unlocked, so a message alone does not prove that the player owns the item.
    void ChangeColor(const NotificationCenter::Notification& notification);
    void ChangeWheel(const NotificationCenter::Notification& notification);
    void ChangeBoard(const NotificationCenter::Notification& notification);
    void OnRewardAdCompleted() override;

    void Start() override;

private:
    void ShowTab(const char* shown);
    void Preview(const NotificationCenter::Notification& notification, bool paint);
    void SetFill(engine::Image* image, float fill, float full) const;
};
