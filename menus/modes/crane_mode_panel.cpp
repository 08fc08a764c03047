/*
 * Runs the crane mode's panel in two independent parts. Start writes the introduction and builds
 * the level icons from the stored records, while UpdateData brings in the mode's name, lock and
 * price from a mode record. A press on the panel while the mode is locked goes through BuyModeYes
 * to the shared diamond unlock, whose callback clears isLock. OnLeft and OnRight move the pager's
 * page number and tint the two buttons.
 */
#include "menus/modes/crane_mode_panel.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "menus/modes/crane_mode_icon.h"
#include "menus/modes/level_keys.h"
#include "menus/modes/mode_unlock.h"

ENGINE_REGISTER(CraneModePanel)
void CraneModePanel::Reflect(engine::TypeBuilder<CraneModePanel>& t) {
    t.Field("maker", &CraneModePanel::maker)
        .Field("selectType1", &CraneModePanel::selectType1)
        .Field("modeNameText", &CraneModePanel::modeNameText)
        .Field("isLock", &CraneModePanel::isLock)
        .Field("price", &CraneModePanel::price)
        .Field("priceText", &CraneModePanel::priceText)
        .Field("introInfo", &CraneModePanel::introInfo)
        .Field("leftButton", &CraneModePanel::leftButton)
        .Field("rightButton", &CraneModePanel::rightButton)
        .Method("OnClick", &CraneModePanel::OnClick)
        .Method("BuyMode", &CraneModePanel::BuyMode)
        .Method("BuyModeYes", &CraneModePanel::BuyModeYes)
        .Method("FreshMapPosition", &CraneModePanel::FreshMapPosition)
        .Method("FreshMapPositionOver", &CraneModePanel::FreshMapPositionOver)
        .Method("OnLeft", &CraneModePanel::OnLeft)
        .Method("OnRight", &CraneModePanel::OnRight)
        .Method("GoShop", &CraneModePanel::GoShop);
}

// Gives null for an index past the list or an empty tile; Start and FreshMapPositionOver both test
// for it.
CraneModeIcon* CraneModePanel::Icon(size_t index) const {
    if (index >= levelList.size() || !levelList[index]) return nullptr;
    return levelList[index]->GetComponent<CraneModeIcon>();
}

void CraneModePanel::Start() {
    // Done before the grid check, so the introduction appears even when there is no maker.
    if (auto mode = Main::Sington()->GetModeData(6); introInfo && mode) introInfo->SetText(mode->GetInfo());
    const std::vector<std::string> keys = LevelKeysContaining("ConstructionCrane");
    levelList.clear();
    if (!maker) {
        engine::Log::Warning("CraneModePanel: no icon grid; no levels listed", this);
        return;
    }
    // Tile i belongs to keys[i]; Icon(i) in the loop below depends on that order.
    for (auto& tile : maker->MakeList(static_cast<int>(keys.size()))) levelList.emplace_back(tile);
    for (size_t i = 0; i < keys.size(); ++i) {
        CraneModeIcon* icon = Icon(i);
        auto record = GameDataAccess::TryGetCustom<LevelDataRecord>(keys[i]);
        if (!icon || !record) continue;
        // Must come before SetLock, which writes the number of an unlocked level.
        icon->level = record->GetLevelNumber();
        icon->starCount = record->GetNowStars();
        icon->SetLock(!record->GetIsunlcok(), record->GetIsCompleted());
        icon->levelData = record;
        if (icon->preViewImage)
            if (auto* sprite = engine::Resources::Load<engine::Sprite>("Icon/CraneModeLevelIcon/" + record->GetViewPath()))
                icon->preViewImage->SetSprite(sprite);
    }
}

// A null record leaves the name, the lock and the price as they were.
void CraneModePanel::UpdateData(const std::shared_ptr<ModeDataRecord>& data) {
    if (!data) return;
    if (modeNameText) modeNameText->SetText(data->GetModeName_Show());
    isLock = !data->GetIsunlcok();
    price = data->GetMoney();
    if (priceText) priceText->SetText(std::to_string(price));
}

void CraneModePanel::OnClick() {
    engine::AudioManager::PlaySound("Menu_Click01", 1);
    // Once the mode is unlocked, a press on the panel only plays the sound; levels are started by
    // their icons.
    if (isLock) BuyModeYes();
}

void CraneModePanel::BuyModeYes() {
    // The callback only brings this panel's flag in line; payment and the mode's record are left
    // to the shared function.
    UnlockNowModeForDiamonds(this, price, [this] { isLock = false; });
}

void CraneModePanel::FreshMapPositionOver() {
    // Levels count from 1 and tiles from 0, so level 3 is tile 2. Level 0 gives -1, which is
    // caught before the cast to size_t could turn it into a huge index.
    int index = Main::Sington()->GetNowModeData()->GetNowlevel() - 1;
    CraneModeIcon* icon = index >= 0 ? Icon(static_cast<size_t>(index)) : nullptr;
    if (!icon) {
        engine::Log::Warning("CraneModePanel: tile " + std::to_string(index) + " carries no crane-mode icon; skipped",
                             this);
        return;
    }
    icon->SetChoosed();
}

namespace {

// Colours the image on the button's own object; without a button or an image it does nothing.
void TintButton(engine::Button* button, engine::Color colour) {
    if (!button) return;
    if (auto* image = button->gameObject->GetComponent<engine::Image>()) image->SetColor(colour);
}

}  // namespace

// Left raises the page number and right lowers it, within 0 to maxPage - 1. With maxPage 3, a
// press on page 1 moves to page 2; the next press stays on page 2 and blackens the left button. A
// press on one side first turns the other side white again.
void CraneModePanel::OnLeft() {
    TintButton(rightButton.Get(), engine::Color::White());
    if (!selectType1) return;
    if (selectType1->nowPage < selectType1->maxPage - 1)
        ++selectType1->nowPage;
    else
        TintButton(leftButton.Get(), engine::Color::Black());
}

void CraneModePanel::OnRight() {
    TintButton(leftButton.Get(), engine::Color::White());
    if (!selectType1) return;
    // Page 0 is the lower end: the number stays and the right button turns black.
    if (selectType1->nowPage <= 0)
        TintButton(rightButton.Get(), engine::Color::Black());
    else
        --selectType1->nowPage;
}
