#pragma once
#include "engine/assets/sprite.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace Lumora {

class PromotMoregameTapButton;
using PromotMoregameTapButtonEvent = engine::BasicUIEvent<PromotMoregameTapButton*>;

// One tab button of the more-games window: it reports its press with itself and shows a selected
// or an unselected look (picture and caption colour).
class PromotMoregameTapButton : public engine::Behaviour {
    ENGINE_COMPONENT(PromotMoregameTapButton, engine::Behaviour)
public:
    PromotMoregameTapButtonEvent onClickEvent;
    engine::Ref<engine::Image> stateImage;
    engine::Ref<engine::Sprite> onStateSprite;
    engine::Ref<engine::Sprite> offStateSprite;
    engine::Ref<engine::Text> stateLable;
    engine::Color onStateLableColor = engine::Color::White();
    engine::Color offStateLableColor = engine::Color::White();

    void InvokeClickEvent() { onClickEvent.Invoke(this); }
    void SetButtonStateView(bool selected);
};

}  // namespace Lumora
