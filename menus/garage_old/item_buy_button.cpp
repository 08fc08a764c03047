/*
 * Drives one shop button from its item record: the record's unlock flag decides how it looks and
 * whether a press also opens an offer. A press previews the item, offers it if locked, then moves
 * the highlight here. The offer answers through BuyYes, which charges money, or WatchBuyOk, which
 * does not, and both end in Unlocked. Buttons share no list of each other; they clear one
 * another's highlight through the "SetUnChoosed" message.
 */
#include "menus/garage_old/item_buy_button.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "framework/ui/info_windows_ctrl.h"
#include "menus/modes/mode_panel_base.h"
#include "services/ads/watch_ad_to_unlock_item.h"

ENGINE_REGISTER(ItemBuyButton)
void ItemBuyButton::Reflect(engine::TypeBuilder<ItemBuyButton>& t) {
    // Several of these methods are also named in strings, such as "BuyYes" and "GoShop" in the
    // dialog calls and "SetUnChoosed" in the observer, so a rename has to cover those too.
    t.Field("paintColor", &ItemBuyButton::paintColor)
        .Field("carlock", &ItemBuyButton::carlock)
        .Field("clickButton", &ItemBuyButton::clickButton)
        .Field("type", &ItemBuyButton::type)
        .Field("choosedImage", &ItemBuyButton::choosedImage)
        .Method("OnClick", &ItemBuyButton::OnClick)
        .Method("SetChoosed", &ItemBuyButton::SetChoosed)
        .Method("SetUnChoosed", &ItemBuyButton::SetUnChoosed)
        .Method("BuyYes", &ItemBuyButton::BuyYes)
        .Method("WatchBuyOk", &ItemBuyButton::WatchBuyOk)
        .Method("GoShop", &ItemBuyButton::GoShop);
}

void ItemBuyButton::Start() {
    if (clickButton) {
        engine::Ref<ItemBuyButton> self(this);
        // The listener tests its Ref first, so a press after this button is destroyed does
        // nothing.
        clickButton->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
    NotificationCenter::DefaultCenter()->AddObserver(this, "SetUnChoosed");
    SetUnChoosed();
}

void ItemBuyButton::LoadData(const std::shared_ptr<ItemRecord>& item) {
    data = item;
    // A null record gives the locked look, and OnClick then ignores presses apart from the sound.
    if (data && data->GetIsunlcok())
        SetUnLock();
    else
        SetLock();
}

namespace {

void ShowSprite(engine::Image* image, const std::string& path) {
    if (!image) return;
    // When no sprite loads from the path, the image keeps the picture it had.
    if (auto* sprite = engine::Resources::Load<engine::Sprite>(path)) image->SetSprite(sprite);
}

}  // namespace

void ItemBuyButton::SetUnLock() {
    if (paintColor && data) paintColor->SetColor(data->GetPaintcolor());
    if (type == ItemType::wheel && paintColor && data) {
        // White replaces the paint colour set just above, which would otherwise tint the icon.
        paintColor->SetColor(engine::Color::White());
        ShowSprite(paintColor.Get(), "Icon/WheelIcon/" + data->GetIcon());
    } else if (type == ItemType::board && paintColor) {
        ShowSprite(paintColor.Get(), "Icon/WheelIconInstalled");
        paintColor->SetColor(engine::Color::White());
    }
    if (carlock) carlock->gameObject->SetActive(false);
}

void ItemBuyButton::SetLock() {
    if (type == ItemType::paint && paintColor && data) {
        engine::Color colour = data->GetPaintcolor();
        // Half brightness marks a locked paint: (0.8, 0.4, 0.2) is shown as (0.4, 0.2, 0.1), with
        // alpha fixed at 1.
        paintColor->SetColor({colour.r * 0.5f, colour.g * 0.5f, colour.b * 0.5f, 1});
    } else if (type == ItemType::wheel && data) {
        ShowSprite(paintColor.Get(), "Icon/WheelIcon/" + data->GetIcon());
    }
    if (carlock) carlock->gameObject->SetActive(true);
}

void ItemBuyButton::ChangeData() {
    // Whatever is neither paint nor wheel counts as a board.
    const char* message = type == ItemType::paint ? "ChangeColor" : type == ItemType::wheel ? "ChangeWheel" : "ChangeBoard";
    NotificationCenter::DefaultCenter()->PostNotification(this, message);
}

void ItemBuyButton::OnClick() {
    engine::AudioManager::PlaySound("Menu_Click01", 1);
    if (!data) return;
    // Read before the preview goes out, so the offer depends on the state at the moment of the
    // press.
    bool locked = !data->GetIsunlcok();
    ChangeData();
    if (locked) {
        const char* question = type == ItemType::paint   ? "Do you wanna unlock this paint?"
                               : type == ItemType::wheel ? "Do you wanna unlock this tyre?"
                                                         : "Do you wanna unlock this rail?";
        WatchAdToUnlockItem::AddInfo(gameObject, question, std::to_string(data->GetMoney()), "BuyYes", "WatchBuyOk");
    }
    // This button observes the message as well, so SetChoosed has to come after it or the new
    // highlight would be cleared at once.
    NotificationCenter::DefaultCenter()->PostNotification(this, "SetUnChoosed");
    SetChoosed();
}

void ItemBuyButton::SetChoosed() {
    if (choosedImage) choosedImage->gameObject->SetActive(true);
}

void ItemBuyButton::SetUnChoosed() {
    if (choosedImage) choosedImage->gameObject->SetActive(false);
}

void ItemBuyButton::BuyYes() {
    if (!data) return;
    Main* main = Main::Sington();
    // Bought once: an owned item is never charged again.
    if (data->GetIsunlcok()) return;
    // With a price of 500, a player holding 300 is sent to the dialog uncharged, while one holding
    // exactly 500 can buy.
    if (main->GetUserData()->GetMoney() < data->GetMoney()) {
        InfoWindowsCtrl::AddInfo(gameObject, InfoWindowsCtrl::notEnoughMoney, "GoShop", false, "OnClick");
        return;
    }
    {
        // The inner block ends the transaction before Unlocked runs, so it spans just the charge
        // and the unlock flag, not the preview and sound.
        engine::Prefs::Transaction purchase;
        main->SpendCash(data->GetMoney());
        data->SetIsunlcok(true);
    }
    Unlocked();
}

void ItemBuyButton::WatchBuyOk() {
    if (!data) return;
    data->SetIsunlcok(true);
    Unlocked();
}

void ItemBuyButton::Unlocked() {
    SetUnLock();
    ChangeData();
    engine::AudioManager::PlaySound("Buy", 1);
}

void ItemBuyButton::GoShop() { ModePanelBase::PushOver(Orbix::Widget::WidgetName::ShopPanle, this); }
