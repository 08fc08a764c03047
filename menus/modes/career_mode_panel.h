#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "menus/modes/mode_panel_base.h"
#include "menus/tile_grid/level_list_maker.h"

class CareerModeIcon;

// The career level list: one icon per career level record, in store order, under the career
// mode's introduction.
class CareerModePanel : public ModePanelBase {
    ENGINE_COMPONENT(CareerModePanel, ModePanelBase)
public:
    engine::Ref<LevelListMaker> maker;
    engine::Ref<engine::Text> introInfo;
    std::vector<engine::Ref<engine::GameObject>> levelList;

    // Unlocks every listed level for free (a developer's control; no shipped screen binds it).
    void UnlockAll();
    void FreshCareerModeLevelPosition() {}
    CareerModeIcon* Icon(size_t index) const;

    void Start() override;
};
