/*
 * Draws a paint or wheel record and carries its choice and unlock. OnClick offers a locked item in
 * the pop-up and posts a notification with this cell as sender, from which the garage takes the
 * item to preview. The pop-up's answers return through BuyYes, which charges first, or WatchBuyOk,
 * and both end in Unlocked.
 */
#include "menus/garage/car_items_view.h"

#include <string>

#include "engine/core/prefs.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/notification_center.h"
#include "menus/garage/garage.h"
#include "menus/garage/unlock_type_panel.h"
#include "services/ads/watch_ad_to_unlock_item.h"

ENGINE_REGISTER(CarItemsView)
void CarItemsView::Reflect(engine::TypeBuilder<CarItemsView>& t) {
    t.Field("type", &CarItemsView::type)
        .Method("OnClick_Jump", &CarItemsView::OnClick_Jump)
        .Method("OnClick", &CarItemsView::OnClick)
        .Method("ChangeData", &CarItemsView::ChangeData)
        .Method("BuyYes", &CarItemsView::BuyYes)
        .Method("WatchBuyOk", &CarItemsView::WatchBuyOk)
        .Method("GoShop", &CarItemsView::GoShop);
}

void CarItemsView::SetData(std::shared_ptr<ItemRecord> record) {
    _data = std::move(record);
    RefreshCellView();
}

void CarItemsView::RefreshCellView() {
    if (!_data) return;
    SetLock(!_data->GetIsunlcok());
    if (!view) return;
    // A paint is shown by tinting the image, so no sprite is loaded for it.
    if (type == ItemType::paint) {
        view->SetColor(_data->GetPaintcolor());
        return;
    }
    // If no icon is found, the cell keeps its earlier picture and size.
    if (auto* icon = engine::Resources::Load<engine::Sprite>(kWheelIconFolder + _data->GetIcon())) {
        view->SetSprite(icon);
        if (auto* rect = engine::ComponentCast<engine::RectTransform>(view->transform)) rect->sizeDelta = view->PreferredSize();
    }
}

void CarItemsView::JumpOver() {
    if (!garage) return;
    if (type == ItemType::paint) garage->PaintDragEnd(_number);
    else garage->WheelDragEnd(_number);
}

void CarItemsView::OnClick() {
    if (!_data) return;
    if (_data->GetIsunlcok()) {
        // An owned item needs no offer, so one left open for another item is closed.
        WatchAdToUnlockItem::CloseInfo();
    } else {
        const char* question =
            type == ItemType::paint ? "Do you wanna unlock this paint?" : "Do you wanna unlock this tyre?";
        WatchAdToUnlockItem::AddInfo(gameObject, question, std::to_string(_data->GetMoney()), "BuyYes", "WatchBuyOk");
    }
    // Posted for locked items too: they can be previewed before they are bought.
    ChangeData();
}

void CarItemsView::ChangeData() {
    NotificationCenter::DefaultCenter()->PostNotification(this, type == ItemType::paint ? "ChangeColor" : "ChangeWheel");
}

void CarItemsView::BuyYes() {
    if (!_data) return;
    // An item owned already (bought through another copy of the cell) is not paid twice.
    if (_data->GetIsunlcok()) {
        // Nothing is charged, but the item is still announced as the choice.
        ChangeData();
        return;
    }
    // The money and what it buys are saved together, or neither is.
    engine::Prefs::Transaction purchase;
    // A refused payment leaves here, before the item is unlocked.
    if (!UnlockTypePanel::TryPay(gameObject, _data->GetMoney(), "OnClick")) return;
    Unlocked();
}

void CarItemsView::WatchBuyOk() {
    if (_data) Unlocked();
}

void CarItemsView::Unlocked() {
    // The record is unlocked before ChangeData, because Garage::Preview reads that state to decide
    // whether the item becomes the owned choice.
    _data->SetIsunlcok(true);
    SetLock(false);
    ChangeData();
    engine::AudioManager::PlaySound("Buy", 1);
}

void CarItemsView::GoShop() {
    UnlockTypePanel::OpenShop(this, "CarItemsView: no widget manager in the scene; the shop stays closed");
}
