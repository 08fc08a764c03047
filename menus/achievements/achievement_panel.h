#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/widget.h"
#include "menus/achievements/achievement_item.h"
#include "menus/tile_grid/level_list_maker.h"

// The achievements screen: one row per achievement record, cloned from the row template by the
// tile grid, and the count of cups won.
class AchievementPanel : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(AchievementPanel, Orbix::Widget::Widget)
public:
    std::vector<engine::Ref<AchievementItem>> achievements;
    engine::Ref<LevelListMaker> maker;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> cupNumber;
    std::vector<engine::Ref<engine::GameObject>> achievementsList;
    std::vector<std::string> allAchievementKeys;

    // Re-reads the records into the rows and refreshes them; also the receiver of the bus message
    // "FreshAchievementPanelData".
    void FreshAchievementPanelData();
    // The close button: the top panel closes this panel on "OnPanelBack".
    void OnClose();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowCupNumber();
    void RecountCraneLevels();
    // Hands each row the record of its achievement key.
    void BindRows();
    int closeListener_ = 0;
};
