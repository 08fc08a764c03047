#pragma once
#include "engine/math/color.h"
#include "framework/ui/widget.h"

namespace engine {
class Image;
}

// Base of the mode screens and tiles: the grey tint of a locked picture and the way to the shop.
class ModePanelBase : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(ModePanelBase, Orbix::Widget::Widget)
public:
    static constexpr engine::Color kGrayTint{0, 1, 1, 1};

    // Tints the image (0, 1, 1, 1) while grey, white otherwise; no image, nothing.
    virtual void SetGray(engine::Image* image, bool isGray);
    // Pushes the shop over this screen, which stays shown beneath it.
    virtual void GoShop();

    // Pushes `id` over the top screen with the mode screens' settings (the top stays shown, not
    // interactable); none when the scene has no widget stack.
    static Orbix::Widget::Widget* PushOver(Orbix::Widget::WidgetName id, const engine::Object* context);
};
