/*
 * Lists the career levels with LevelIcon tiles and shows how far the career stars have come toward
 * the free mode. Start wires the tip toggle, hides the tip, draws the star bar, then pairs tiles
 * with records by index. After a short delay FreshMapPosition turns the pager to the page that
 * holds the current level. That delayed call is set up only when a maker exists.
 */
#include "menus/modes/crane_mode_pro.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/ui/ui_tween.h"
#include "menus/modes/crane_mode_icon.h"
#include "menus/modes/level_keys.h"
#include "menus/older/level_icon.h"

ENGINE_REGISTER(CraneMode_Pro)
void CraneMode_Pro::Reflect(engine::TypeBuilder<CraneMode_Pro>& t) {
    t.Field("maker", &CraneMode_Pro::maker)
        .Field("selectType1", &CraneMode_Pro::selectType1)
        .Field("StarNumberFillImage", &CraneMode_Pro::StarNumberFillImage)
        .Field("starTipPanel", &CraneMode_Pro::starTipPanel)
        .Field("freeModeLockInfo", &CraneMode_Pro::freeModeLockInfo)
        .Field("tiptoog", &CraneMode_Pro::tiptoog)
        .Method("SetStarInfoTipShow", &CraneMode_Pro::SetStarInfoTipShow)
        .Method("FreshMapPosition", &CraneMode_Pro::FreshMapPosition)
        .Method("FreshMapPositionOver", &CraneMode_Pro::FreshMapPositionOver)
        .Method("OnTipClick", &CraneMode_Pro::OnTipClick)
        .Method("GoShop", &CraneMode_Pro::GoShop);
}

// Null stands for an index past the list, an empty tile or a tile without the icon; Start skips
// such a tile.
LevelIcon* CraneMode_Pro::Icon(size_t index) const {
    return index < levelList.size() && levelList[index] ? levelList[index]->GetComponent<LevelIcon>() : nullptr;
}

void CraneMode_Pro::Start() {
    if (tiptoog) {
        engine::Ref<CraneMode_Pro> self(this);
        // The new value is ignored because OnTipClick reads the state from the toggle itself.
        tiptoog->onValueChanged.AddListener([self](bool) {
            if (self) self->OnTipClick();
        });
    }
    // The tip starts hidden whatever the toggle's state, and later changes of the toggle show or
    // hide it.
    UITween::HideTween(kTipTween);
    SetStarInfoTipShow();
    modeData = Main::Sington()->GetNowModeData();
    const std::vector<std::string> keys = LevelKeysContaining("Career");
    levelList.clear();
    if (!maker) {
        engine::Log::Warning("CraneMode_Pro: no icon grid; no levels listed", this);
        return;
    }
    for (auto& tile : maker->MakeList(static_cast<int>(keys.size()))) levelList.emplace_back(tile);
    for (size_t i = 0; i < keys.size(); ++i) {
        LevelIcon* icon = Icon(i);
        auto record = GameDataAccess::TryGetCustom<LevelDataRecord>(keys[i]);
        // The index still moves on, so the levels after a gap keep their own tiles.
        if (!icon || !record) continue;
        if (record->GetIsunlcok())
            icon->SetUnLock();
        else
            icon->SetLock();
        icon->level = record->GetLevelNumber();
        if (icon->levelText) icon->levelText->SetText(std::to_string(icon->level));
        icon->starCount = record->GetNowStars();
        icon->levelData = record;
        icon->ShowStars(record->GetNowStars());
    }
    // The method is called by name, so this string has to match the one registered in Reflect.
    Invoke("FreshMapPosition", kPositionDelay);
}

void CraneMode_Pro::SetStarInfoTipShow() {
    const int needed = Main::Sington()->GetUserData()->GetFreeModeUnockStarNumber();
    // Zero or less cannot serve as a divisor, so the bar is left alone and only a warning is
    // logged.
    if (needed <= 0) {
        engine::Log::Warning("CraneMode_Pro: the free mode asks for " + std::to_string(needed) +
                                 " stars; the star bar is left as it was",
                             this);
    } else if (StarNumberFillImage) {
        // With 30 stars of 120 needed the bar fills to 0.25. The casts to float keep the fraction,
        // which whole-number division would drop.
        StarNumberFillImage->SetFillAmount(static_cast<float>(FreeModeLockInfo::GetCareerModeStarNumber()) /
                                           static_cast<float>(needed));
    }
    // Runs even when the bar was skipped. The panel is only ever hidden here, not shown again.
    if (!FreeModeLockInfo::FreeModelock() && starTipPanel) starTipPanel->SetActive(false);
}

void CraneMode_Pro::FreshMapPosition() {
    if (!maker || !selectType1) return;
    // Tiles across times tiles down; 4 by 3 gives 12 levels to a page.
    const int perPage = maker->tileX * maker->tileY;
    if (perPage <= 0) {
        engine::Log::Warning("CraneMode_Pro: a page holds no tiles; the pager stays", this);
        return;
    }
    const int level = Main::Sington()->GetNowModeData()->GetNowlevel();
    int page = level / perPage;
    // Levels count from 1 and pages from 0, so the last level of a page needs a step back. With 12
    // to a page, level 12 gives 12 / 12 = 1 and drops to page 0, while level 13 gives 1 and stays.
    if (level % perPage == 0) --page;
    // Written only when the page differs, so a pager already in place is not touched.
    if (selectType1->nowPage != page) selectType1->nowPage = page;
}

void CraneMode_Pro::FreshMapPositionOver() {
    const int index = Main::Sington()->GetNowModeData()->GetNowlevel() - 1;
    // The range is checked on the signed index, so a current level of 0, which gives -1, yields no
    // tile and ends in the warning below.
    engine::GameObject* tile = index >= 0 && index < static_cast<int>(levelList.size()) ? levelList[static_cast<size_t>(index)].Get() : nullptr;
    CraneModeIcon* icon = tile ? tile->GetComponent<CraneModeIcon>() : nullptr;
    if (!icon) {
        engine::Log::Warning("CraneMode_Pro: tile " + std::to_string(index) + " carries no crane-mode icon; skipped", this);
        return;
    }
    icon->SetChoosed();
}

// A missing toggle counts as off and hides the tip.
void CraneMode_Pro::OnTipClick() {
    if (tiptoog && tiptoog->IsOn())
        UITween::ShowTween(kTipTween);
    else
        UITween::HideTween(kTipTween);
}
