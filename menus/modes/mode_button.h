#pragma once
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/mode_data_record.h"
#include "menus/modes/mode_panel_base.h"

// One tile of the mode selection: the mode's picture, name, lock and diamond price. Pressing it
// makes the mode current and opens the mode's own panel, locked or not (the panel offers the
// unlock).
class ModeButton : public ModePanelBase {
    ENGINE_COMPONENT(ModeButton, ModePanelBase)
public:
    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::Text> ModeNameText;
    engine::Ref<engine::Button> modeClickButton;
    bool isLock = true;
    engine::Ref<engine::Image> bgImage;
    std::shared_ptr<ModeDataRecord> modeData;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> priceParent;
    Orbix::Widget::WidgetName nowPanleName = Orbix::Widget::WidgetName::EndlessModePanel;

    void SetLock(bool setlock);
    void OnClick();

    void Awake() override;
};
