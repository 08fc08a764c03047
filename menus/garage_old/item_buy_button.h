#pragma once
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/data/item_record.h"

// One paint, wheel or rail button of the older garage: its swatch or icon and lock. Pressing it
// previews the item on the vehicle and, while the item is locked, offers it for money or for a
// rewarded advertisement.
class ItemBuyButton : public engine::Behaviour {
    ENGINE_COMPONENT(ItemBuyButton, engine::Behaviour)
public:
    enum class ItemType { wheel = 0, paint = 1, board = 2 };

    engine::Ref<engine::Image> paintColor;
    engine::Ref<engine::Image> carlock;
    std::shared_ptr<ItemRecord> data;
    engine::Ref<engine::Button> clickButton;
    ItemType type = ItemType::paint;
    engine::Ref<engine::Image> choosedImage;

    void LoadData(const std::shared_ptr<ItemRecord>& item);
    void SetUnLock();
    void SetLock();
    void OnClick();
    // Posts the preview message of the item's kind with this button as sender.
    void ChangeData();
    void SetChoosed();
    void SetUnChoosed();
    void BuyYes();
    void WatchBuyOk();
    void GoShop();

    void Start() override;

private:
    void Unlocked();
};
