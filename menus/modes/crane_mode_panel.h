/*
 * Declares a panel that keeps its own copy of the mode's lock and price, so a press can be decided
 * without reading the record again. UpdateData refreshes that copy, and the level tiles are built
 * separately in Start.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/data/mode_data_record.h"
#include "framework/ui/page_select.h"
#include "menus/modes/mode_panel_base.h"
#include "menus/tile_grid/level_list_maker.h"

class CraneModeIcon;

// The crane mode's panel: its name, diamond price and introduction, the unlock of the mode for
// diamonds, and one icon per crane level on pages.
class CraneModePanel : public ModePanelBase {
    ENGINE_COMPONENT(CraneModePanel, ModePanelBase)
public:
    engine::Ref<LevelListMaker> maker;
    engine::Ref<PageSelect> selectType1;
    engine::Ref<engine::Text> modeNameText;
    // Counts as locked until UpdateData or SetLock says otherwise.
    bool isLock = true;
    int price = 1;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> introInfo;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    // Entry i is the tile of the i-th level key; Start clears and refills the list.
    std::vector<engine::Ref<engine::GameObject>> levelList;

    void UpdateData(const std::shared_ptr<ModeDataRecord>& data);
    void SetLock(bool setLock) { isLock = setLock; }
    void OnClick();
    void BuyMode() { BuyModeYes(); }
    void BuyModeYes();
    void FreshMapPosition() {}
    void FreshMapPositionOver();
    void OnLeft();
    void OnRight();
    void GoShop() override { ModePanelBase::GoShop(); }
    // May be null, so test it before use.
    CraneModeIcon* Icon(size_t index) const;

    void Start() override;
};
