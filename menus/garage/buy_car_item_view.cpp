/*
 * Draws one vehicle record in a carousel cell. SetData keeps the shared record and draws it at
 * once, and later redraws read the lock state from it again. JumpOver passes the cell's number to
 * the garage as if a drag had ended there.
 */
#include "menus/garage/buy_car_item_view.h"

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menus/garage/garage.h"
#include "menus/garage/unlock_type_panel.h"

ENGINE_REGISTER(BuyCarItemView)
void BuyCarItemView::Reflect(engine::TypeBuilder<BuyCarItemView>& t) {
    t.Field("giftImage", &BuyCarItemView::giftImage).Method("OnClick", &BuyCarItemView::OnClick);
}

void BuyCarItemView::SetData(std::shared_ptr<CarRecord> record) {
    _data = std::move(record);
    RefreshCellView();
}

void BuyCarItemView::RefreshCellView() {
    if (!_data) return;
    SetLock(!_data->GetIsunlcok());
    if (view) {
        if (auto* icon = engine::Resources::Load<engine::Sprite>(kIconFolder + _data->GetIcon())) {
            view->SetSprite(icon);
            // The size is taken after the sprite is set, since it depends on the new picture.
            if (auto* rect = engine::ComponentCast<engine::RectTransform>(view->transform)) rect->sizeDelta = view->PreferredSize();
        }
    }
    UnlockTypePanel::ToggleOjectActive(giftImage.Get(), UnlockTypePanel::GiftUnlockAvailable(_data->GetUnlockType()));
}

void BuyCarItemView::JumpOver() {
    if (garage) garage->BuyCarDragEnd(_number);
}
