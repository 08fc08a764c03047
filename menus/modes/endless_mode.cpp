/*
 * Runs a mode panel that acts as one large button. UpdateData copies the mode's record into the
 * widgets and sets the lock and the price; a press then either goes to the diamond unlock or loads
 * the garage. SetLock is the one place where the lock look changes, used both for fresh data and
 * after a purchase, so the flag and the visuals stay together.
 */
#include "menus/modes/endless_mode.h"

#include <string>

#include "catalogue/sr_scenes.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/core/loading.h"
#include "menus/modes/mode_unlock.h"

ENGINE_REGISTER(EndlessMode)
void EndlessMode::Reflect(engine::TypeBuilder<EndlessMode>& t) {
    t.Field("bgImage", &EndlessMode::bgImage)
        .Field("modeNameText", &EndlessMode::modeNameText)
        .Field("lockObj", &EndlessMode::lockObj)
        .Field("isLock", &EndlessMode::isLock)
        .Field("price", &EndlessMode::price)
        .Field("priceText", &EndlessMode::priceText)
        .Field("introInfo", &EndlessMode::introInfo)
        .Field("tapToEnter", &EndlessMode::tapToEnter)
        .Method("OnClick", &EndlessMode::OnClick)
        .Method("BuyMode", &EndlessMode::BuyMode)
        .Method("BuyModeYes", &EndlessMode::BuyModeYes)
        .Method("GoShop", &EndlessMode::GoShop);
}

// A null record changes nothing, and a picture that cannot be loaded leaves the previous one in
// place.
void EndlessMode::UpdateData(const std::shared_ptr<ModeDataRecord>& data) {
    if (!data) return;
    if (bgImage)
        if (auto* sprite = engine::Resources::Load<engine::Sprite>("Icon/ModeIcon_Big/" + data->GetViewImage()))
            bgImage->SetSprite(sprite);
    if (modeNameText) modeNameText->SetText(data->GetModeName_Show());
    SetLock(!data->GetIsunlcok());
    price = data->GetMoney();
    if (priceText) priceText->SetText(std::to_string(price));
    if (introInfo) introInfo->SetText(data->GetInfo());
}

// The lock object and the "tap to enter" hint are opposites: exactly one of them is switched on,
// if both exist.
void EndlessMode::SetLock(bool setLock) {
    if (lockObj) lockObj->SetActive(setLock);
    isLock = setLock;
    if (tapToEnter) tapToEnter->SetActive(!setLock);
    SetGray(bgImage.Get(), setLock);
}

void EndlessMode::OnClick() {
    engine::AudioManager::PlaySound("Menu_Click01", 1);
    if (isLock) {
        BuyModeYes();
        // Returning here means a purchase does not open the garage; that takes another press.
        return;
    }
    Loading::LoadScene(SRScenes::Garage().Name(), SRScenes::Loading().Name());
}

void EndlessMode::BuyModeYes() {
    engine::Log::Info("BuyLevelYes", this);
    // Goes through SetLock instead of setting isLock alone, so the grey tint and the lock object
    // go away too.
    UnlockNowModeForDiamonds(this, price, [this] { SetLock(false); });
}
