/*
 * Fills the older level map with one icon per LevelData key, shows the current level's missions
 * and weather, and scrolls the map to that level's icon. Start builds levelList first, because the
 * scroll looks its icon up there through Icon. The mission texts are found separately, by a key
 * made from the mode name and the level number, and can be refreshed again by notification. The
 * remaining handlers change scene or show and hide tweened panels.
 */
#include "menus/older/level_select.h"

#include <string>

#include "catalogue/sr_scenes.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"
#include "framework/core/change_scene.h"
#include "framework/core/notification_center.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/ui/ui_tween.h"
#include "menus/older/level_icon.h"
#include "progress/mode_info.h"

ENGINE_REGISTER(LevelSelect)
void LevelSelect::Reflect(engine::TypeBuilder<LevelSelect>& t) {
    t.Field("maker", &LevelSelect::maker)
        .Field("Task1Text", &LevelSelect::Task1Text)
        .Field("Task2Text", &LevelSelect::Task2Text)
        .Field("Task3Text", &LevelSelect::Task3Text)
        .Field("mapPanel", &LevelSelect::mapPanel)
        .Field("wetherSprites", &LevelSelect::wetherSprites)
        .Field("wetherImage", &LevelSelect::wetherImage)
        .Field("LockFreemodeImage", &LevelSelect::LockFreemodeImage)
        .Field("redIcon", &LevelSelect::redIcon)
        .Field("tipText", &LevelSelect::tipText)
        .Field("tipTexts", &LevelSelect::tipTexts)
        .Method("FreshMapPosition", &LevelSelect::FreshMapPosition)
        .Method("FreshMapPositionOver", &LevelSelect::FreshMapPositionOver)
        .Method("FreshStarNumber", &LevelSelect::FreshStarNumber)
        .Method("FreshTaskText", &LevelSelect::FreshTaskText)
        .Method("Back", &LevelSelect::Back)
        .Method("OnPlay", &LevelSelect::OnPlay)
        .Method("OnCloseTaskPanel", &LevelSelect::OnCloseTaskPanel)
        .Method("OnShowTipIconClick", &LevelSelect::OnShowTipIconClick)
        .Method("OnHideTipIconClick", &LevelSelect::OnHideTipIconClick);
}

LevelIcon* LevelSelect::Icon(size_t index) const {
    // One null result covers an index out of range, an empty slot and a tile without a LevelIcon,
    // so callers need a single check.
    return index < levelList.size() && levelList[index] ? levelList[index]->GetComponent<LevelIcon>() : nullptr;
}

void LevelSelect::Start() {
    const bool freeModeOpen = ModeInfo::GetSington()->UnlockFreeMode();
    if (redIcon) redIcon->SetEnabled(false);
    // Uses the second text, hence the demand for at least two entries.
    if (tipText && tipTexts.size() > 1) tipText->SetText(tipTexts[1]);
    if (LockFreemodeImage) LockFreemodeImage->SetActive(!freeModeOpen);
    const std::vector<std::string> keys = Main::Sington()->GetKeysBySchema("LevelData");
    levelList.clear();
    if (maker)
        for (auto& tile : maker->MakeList(static_cast<int>(keys.size()))) levelList.emplace_back(tile);
    else
        engine::Log::Warning("LevelSelect: no icon grid; no levels listed", this);
    // Keys and tiles are paired by position, not by level number. A tile without an icon component
    // or record is passed over and keeps the look it was made with.
    for (size_t i = 0; i < keys.size(); ++i) {
        LevelIcon* icon = Icon(i);
        auto record = GameDataAccess::TryGetCustom<LevelDataRecord>(keys[i]);
        if (!icon || !record) continue;
        // Has to precede SetUnLock, which writes this number on the icon.
        icon->level = record->GetLevelNumber();
        icon->starCount = record->GetNowStars();
        icon->levelData = record;
        icon->ShowStars(record->GetNowStars());
        if (record->GetIsunlcok())
            icon->SetUnLock();
        else
            icon->SetLock();
    }
    // The name must match the method registered in Reflect for the notification to reach it.
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreshTaskText");
    // Nothing else asks for the mission texts, so the map shows those of the current level.
    FreshTaskText();
    // Needs the filled levelList; on an empty one it would only log the warning.
    FreshMapPosition();
}

void LevelSelect::FreshMapPosition() {
    // Levels count from 1 and icons from 0, so level 5 looks up icon 4. Level 0 gives -1, which is
    // caught before the cast to size_t and ends in the warning.
    const int index = Main::Sington()->GetUserData()->GetNowlevel() - 1;
    LevelIcon* icon = index >= 0 ? Icon(static_cast<size_t>(index)) : nullptr;
    auto* rect = icon ? engine::ComponentCast<engine::RectTransform>(icon->transform) : nullptr;
    if (!rect || !mapPanel) {
        engine::Log::Warning("LevelSelect: no icon " + std::to_string(index) + " to scroll to", this);
        return;
    }
    // Shifting the map by the icon's negated position cancels the icon's offset: an icon at (600,
    // -400) gives the target (-600, 400). The target is not limited to the map's edges, and
    // LevelMapDrag widens its range for a drag that starts beyond them.
    const engine::Vector2 target{-rect->anchoredPosition.x, -rect->anchoredPosition.y};
    engine::Ref<engine::RectTransform> panel = mapPanel;
    engine::Ref<LevelSelect> self(this);
    // The callbacks hold Refs, so a tween that outlives the panel reads a zero vector and writes
    // nothing. The panel is also set as the tween's target, which lets LevelMapDrag stop the
    // scroll when its content is the same panel.
    engine::Tweens::To([panel] { return panel ? panel->anchoredPosition : engine::Vector2{}; },
                       [panel](engine::Vector2 v) {
                           if (panel) panel->anchoredPosition = v;
                       },
                       target, kScrollSeconds)
        .SetTarget(mapPanel.Get())
        .OnComplete([self] {
            if (self) self->FreshMapPositionOver();
        });
}

void LevelSelect::FreshTaskText() {
    Main* main = Main::Sington();
    auto mode = main->GetNowModeData();
    // Mode name "CareerMode" and level 3 give "CareerMode_Level3". If no record has that key, the
    // texts and the weather picture stay as they were.
    const std::string key = mode->GetModeName() + "_Level" + std::to_string(main->GetUserData()->GetNowlevel());
    auto record = GameDataAccess::TryGetCustom<LevelDataRecord>(key);
    if (!record) return;
    if (Task1Text) Task1Text->SetText(record->GetMission1());
    if (Task2Text) Task2Text->SetText(record->GetMission2());
    if (Task3Text) Task3Text->SetText(record->GetMission3());
    // Weather counts from 1, so 1 picks sprite 0; 0 or a number beyond the list leaves the picture
    // unchanged.
    const int weather = record->GetWeather() - 1;
    if (wetherImage && weather >= 0 && weather < static_cast<int>(wetherSprites.size()))
        wetherImage->SetSprite(wetherSprites[static_cast<size_t>(weather)].Get());
}

void LevelSelect::Back() { ChangeScene::StartChange(SRScenes::Cover().Name(), 2); }
// Goes to the garage scene, not straight into a level; that is what pressing an icon does.
void LevelSelect::OnPlay() { ChangeScene::StartChange(SRScenes::Garage().Name(), 2); }
void LevelSelect::OnCloseTaskPanel() { UITween::HideTween("TaskPanel"); }
void LevelSelect::OnShowTipIconClick() { UITween::ShowTween("LevelSceneFreeModeTip"); }
void LevelSelect::OnHideTipIconClick() { UITween::HideTween("LevelSceneFreeModeTip"); }
