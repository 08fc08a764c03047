#pragma once
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "framework/data/mode_data_record.h"
#include "framework/ui/page_select.h"
#include "menus/modes/mode_panel_base.h"
#include "menus/tile_grid/level_list_maker.h"
#include "progress/free_mode_lock_info.h"

class LevelIcon;

// The career Pro level list: the career levels with the older level icon on pages, and the career
// stars' progress toward the free mode's unlock.
class CraneMode_Pro : public ModePanelBase {
    ENGINE_COMPONENT(CraneMode_Pro, ModePanelBase)
public:
    static constexpr const char* kTipTween = "FreemodeTip";
    static constexpr float kPositionDelay = 0.5f;

    engine::Ref<LevelListMaker> maker;
    engine::Ref<PageSelect> selectType1;
    std::shared_ptr<ModeDataRecord> modeData;
    engine::Ref<engine::Image> StarNumberFillImage;
    engine::Ref<engine::GameObject> starTipPanel;
    engine::Ref<FreeModeLockInfo> freeModeLockInfo;
    engine::Ref<engine::Toggle> tiptoog;
    std::vector<engine::Ref<engine::GameObject>> levelList;

    void SetStarInfoTipShow();
    void FreshMapPosition();
    void FreshMapPositionOver();
    void OnTipClick();
    void GoShop() override { ModePanelBase::GoShop(); }
    LevelIcon* Icon(size_t index) const;

    void Start() override;
};
