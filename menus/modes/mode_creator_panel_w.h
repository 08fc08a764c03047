#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "menus/modes/mode_button.h"
#include "menus/modes/mode_panel_base.h"
#include "menus/tile_grid/level_list_maker.h"

// The mode selection screen: one tile per mode record, in store order. Tiles refresh their locks
// on "FreshmodeButtonState"; 0.2 s after it opens, the screen re-opens the panel it remembers.
class ModeCreatorPanelW : public ModePanelBase {
    ENGINE_COMPONENT(ModeCreatorPanelW, ModePanelBase)
public:
    static constexpr float kPanelShowDelay = 0.2f;

    engine::Ref<LevelListMaker> maker;
    std::vector<engine::Ref<ModeButton>> modeDatas;

    void FreshmodeButtonState();
    void SetPanelShow();

    void Start() override;
};
