#pragma once
#include "framework/ui/uiw.h"
#include "framework/ui/widget.h"

// The shop screen's shell: the add-coins button (tween "CoinAdder") hides while the shop shows.
class ShopW : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(ShopW, Orbix::Widget::Widget)
public:
    void Awake() override;
    void OnDestroy() override { DestroyWidget(); }
    void OnShopShow();
    void OnShopHide();
};

// An empty screen.
class AT : public UIW {
    ENGINE_COMPONENT(AT, UIW)
public:
    void Start() override {}
};
