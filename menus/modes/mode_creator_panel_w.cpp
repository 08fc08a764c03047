/*
 * Builds the tiles of the mode selection from the ModeData records and keeps them in modeDatas,
 * where a tile's index equals the index of its key. Start fills the tiles, registers for the
 * unlock notification and schedules SetPanelShow. FreshmodeButtonState later reloads names and
 * locks through the same index, and SetPanelShow turns the remembered panel into an index and
 * presses that tile.
 */
#include "menus/modes/mode_creator_panel_w.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/assets/sprite.h"
#include "framework/core/notification_center.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "menus/modes/mode_scelect_scene_now_panel.h"

ENGINE_REGISTER(ModeCreatorPanelW)
void ModeCreatorPanelW::Reflect(engine::TypeBuilder<ModeCreatorPanelW>& t) {
    t.Field("maker", &ModeCreatorPanelW::maker)
        .Method("FreshmodeButtonState", &ModeCreatorPanelW::FreshmodeButtonState)
        .Method("SetPanelShow", &ModeCreatorPanelW::SetPanelShow);
}

namespace {

std::shared_ptr<ModeDataRecord> ModeRecord(const std::string& key) {
    return GameDataAccess::TryGetCustom<ModeDataRecord>(key);
}

}  // namespace

void ModeCreatorPanelW::Start() {
    modeDatas.clear();
    const std::vector<std::string> keys = Main::Sington()->GetKeysBySchema("ModeData");
    if (!maker) {
        engine::Log::Warning("ModeCreatorPanelW: no tile grid; no mode tiles", this);
    } else {
        auto tiles = maker->MakeList(static_cast<int>(keys.size()));
        // Stops at the shorter of the two lists, so a grid that returns fewer tiles than there are
        // keys is not overrun.
        for (size_t i = 0; i < keys.size() && i < tiles.size(); ++i) {
            ModeButton* button = tiles[i] ? tiles[i]->GetComponent<ModeButton>() : nullptr;
            auto record = ModeRecord(keys[i]);
            if (!button || !record) {
                engine::Log::Warning("ModeCreatorPanelW: tile " + std::to_string(i) + " (" + keys[i] +
                                         ") has no mode button or record; skipped", this);
                // The slot is kept even if the button is null, because dropping it would shift the
                // later tiles away from their keys.
                modeDatas.emplace_back(button);
                continue;
            }
            modeDatas.emplace_back(button);
            if (button->bgImage)
                if (auto* sprite = engine::Resources::Load<engine::Sprite>("Icon/ModeIcon_Small/" + record->GetViewImage()))
                    button->bgImage->SetSprite(sprite);
            button->isLock = !record->GetIsunlcok();
            // A price below 1 hides the whole price block; from 1 upward the number is written
            // out.
            if (record->GetMoney() < 1) {
                if (button->priceParent) button->priceParent->SetActive(false);
            } else if (button->priceText) {
                button->priceText->SetText(std::to_string(record->GetMoney()));
            }
            if (button->ModeNameText) button->ModeNameText->SetText(record->GetModeName_Show());
            button->SetLock(!record->GetIsunlcok());
            // Holds for all modes except the two named below, which replace it with their own
            // panels.
            button->nowPanleName = Orbix::Widget::WidgetName::EndlessModePanel;
            button->modeData = record;
            if (record->GetModeName() == "CareerMode")
                button->nowPanleName = Orbix::Widget::WidgetName::CareerModePanel;
            else if (record->GetModeName() == "ConstructionCrane")
                button->nowPanleName = Orbix::Widget::WidgetName::CraneModePanel;
        }
    }
    // The string must equal the method name registered in Reflect; UnlockNowModeForDiamonds posts
    // it after a purchase.
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreshmodeButtonState");
    Invoke("SetPanelShow", kPanelShowDelay);
}

void ModeCreatorPanelW::FreshmodeButtonState() {
    const std::vector<std::string> keys = Main::Sington()->GetKeysBySchema("ModeData");
    // Pairs tiles and keys by position again. Icon, price and panel choice stay as Start set them.
    for (size_t i = 0; i < modeDatas.size() && i < keys.size(); ++i) {
        ModeButton* button = modeDatas[i].Get();
        auto record = ModeRecord(keys[i]);
        if (!button || !record) continue;
        button->isLock = !record->GetIsunlcok();
        if (button->ModeNameText) button->ModeNameText->SetText(record->GetModeName_Show());
        button->SetLock(!record->GetIsunlcok());
        button->modeData = record;
    }
}

void ModeCreatorPanelW::SetPanelShow() {
    using NowPanel = ModeScelectSceneNowPanel::NowPanel;
    NowPanel panel = ModeScelectSceneNowPanel::GetSington()->nowPanel;
    // ModeScelect has to leave here: its value 0 minus CareerMode's 1 would wrap round to a huge
    // size_t.
    if (panel == NowPanel::ModeScelect || panel == NowPanel::Shop) return;
    // The remembered panels follow the tile order career, small car, truck, forklift, plane, crane.
    size_t index = static_cast<size_t>(panel) - static_cast<size_t>(NowPanel::CareerMode);
    // CareerMode gives 1 - 1 = 0 and CraneMode 6 - 1 = 5, so six tiles are needed to reach them
    // all. A shorter list or a null slot ends in the warning.
    if (index >= modeDatas.size() || !modeDatas[index]) {
        engine::Log::Warning("ModeCreatorPanelW: no tile " + std::to_string(index) + " to re-open", this);
        return;
    }
    // Takes the same path as a finger press, so the click sound plays and the mode becomes current
    // too.
    modeDatas[index]->OnClick();
}
