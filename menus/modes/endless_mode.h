#pragma once
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/mode_data_record.h"
#include "menus/modes/mode_panel_base.h"

// The panel of a mode without a level list of its own: its big picture, name, introduction and
// diamond price. Pressing it unlocks the mode for diamonds, or opens the garage once unlocked.
class EndlessMode : public ModePanelBase {
    ENGINE_COMPONENT(EndlessMode, ModePanelBase)
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> modeNameText;
    engine::Ref<engine::GameObject> lockObj;
    bool isLock = true;
    int price = 1;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> introInfo;
    engine::Ref<engine::GameObject> tapToEnter;

    void UpdateData(const std::shared_ptr<ModeDataRecord>& data);
    void SetLock(bool setLock);
    void OnClick();
    void BuyMode() { BuyModeYes(); }
    void BuyModeYes();
    void GoShop() override { ModePanelBase::GoShop(); }
};
