#pragma once
#include "framework/ui/widget.h"

// The minimal screen: its tween is looked up only when first needed, and destroying its object
// goes through the screen's own destroy.
class UIW : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(UIW, Orbix::Widget::Widget)
public:
    void Awake() override {}
    void OnDestroy() override { Widget::DestroyWidget(); }
};
