/*
 * Ties the "CoinAdder" tween to the shop's own show and hide events, which Awake connects to the
 * two handlers.
 */
#include "menus/topbar/shop_w.h"

#include "engine/core/reflection.h"
#include "framework/ui/ui_tween.h"

ENGINE_REGISTER(ShopW)
void ShopW::Reflect(engine::TypeBuilder<ShopW>& t) {
    t.Method("OnShopShow", &ShopW::OnShopShow).Method("OnShopHide", &ShopW::OnShopHide);
}

ENGINE_REGISTER(AT)
void AT::Reflect(engine::TypeBuilder<AT>&) {}

void ShopW::Awake() {
    // The listeners test this reference first, so an event raised after the shop is gone does
    // nothing.
    engine::Ref<ShopW> self(this);
    OnShow.AddListener([self] {
        if (self) self->OnShopShow();
    });
    OnHide.AddListener([self] {
        if (self) self->OnShopHide();
    });
}

void ShopW::OnShopShow() {
    UITween::HideTween("CoinAdder");
}
void ShopW::OnShopHide() {
    UITween::ShowTween("CoinAdder");
}
