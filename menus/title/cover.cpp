/*
 * Drives the title screen: it sends the player to the career, the free mode, mode selection or
 * help, and sells the free mode for diamonds. The free mode's record decides both which Challenge
 * button shows and whether OnChallengeMode enters the mode or opens the purchase panel. Reaching
 * enough stars, buying, and trying to buy what is already owned all end in FreeModeBuySucceed,
 * which records the unlock, switches the buttons and closes the panel.
 */
#include "menus/title/cover.h"

#include "catalogue/sr_scenes.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "framework/core/change_scene.h"
#include "framework/core/loading.h"
#include "framework/data/main.h"
#include "framework/ui/ui_tween.h"
#include "progress/fuel/oil_adder.h"

#include <algorithm>
#include <string>

ENGINE_REGISTER(Cover)
void Cover::Reflect(engine::TypeBuilder<Cover>& t) {
    t.Field("nomalFreeModeButton", &Cover::nomalFreeModeButton)
        .Field("lockFressModeButton", &Cover::lockFressModeButton)
        .Field("freeModeLockInfo", &Cover::freeModeLockInfo)
        .Field("freeModePriceText", &Cover::freeModePriceText)
        .Field("notEnoughDiamonds", &Cover::notEnoughDiamonds)
        .Method("OnProMode", &Cover::OnProMode)
        .Method("OnChallengeMode", &Cover::OnChallengeMode)
        .Method("FreeModePanelClose", &Cover::FreeModePanelClose)
        .Method("SetFreeModeButton", &Cover::SetFreeModeButton)
        .Method("FreeModeBuySucceed", &Cover::FreeModeBuySucceed)
        .Method("OnBuyFreeMode", &Cover::OnBuyFreeMode)
        .Method("OnPlay", &Cover::OnPlay)
        .Method("OnHelp", &Cover::OnHelp);
}

namespace {

std::shared_ptr<ModeDataRecord> FreeModeRecord() {
    // Callers must allow for null: Start and OnBuyFreeMode stop, OnChallengeMode treats the mode
    // as locked.
    auto record = Main::Sington()->GetModeData(Cover::kFreeMode);
    if (!record) engine::Log::Warning("Cover: the game data has no mode record \"Mode6\"");
    return record;
}

// A negative price in the game data is no gift of diamonds.
int FreeModePrice(const ModeDataRecord& record) { return std::max(0, record.GetMoney()); }

}  // namespace

void Cover::Start() {
    Main::Sington();
    // The fuel refills from its saved clock from the first screen on, not only once a crane level
    // has made the fuel model.
    OilAdder::GetSington();
    auto freeMode = FreeModeRecord();
    if (!freeMode) return;
    // Uses the same clamped price that OnBuyFreeMode charges, so -30 in the data shows as 0.
    if (freeModePriceText) freeModePriceText->SetText(std::to_string(FreeModePrice(*freeMode)));
    if (notEnoughDiamonds) notEnoughDiamonds->SetActive(false);
    // Enough career stars open the free mode for good, as buying it would.
    if (!freeMode->GetIsunlcok() && !FreeModeLockInfo::FreeModelock()) {
        FreeModeBuySucceed();
        // The buttons need no further update: FreeModeBuySucceed has set them itself.
        return;
    }
    // The Challenge button shows whether the free mode is open, as the saved record says.
    SetFreeModeButton(!freeMode->GetIsunlcok());
}

void Cover::OnProMode() {
    int entered = engine::Prefs::GetInt(kFirstEnterKey, 0);
    Main::Sington()->SetNowMode(kCareerMode);
    // The first entry goes straight into a level; the flag written below sends later ones to the
    // garage.
    if (entered != 0) {
        Loading::LoadScene(SRScenes::Garage().Name(), SRScenes::Loading().Name());
        return;
    }
    Loading::LoadScene(SRScenes::ingame().Name(), SRScenes::Loading().Name());
    engine::Prefs::SetInt(kFirstEnterKey, 1);
}

void Cover::OnChallengeMode() {
    auto freeMode = FreeModeRecord();
    if (!freeMode || !freeMode->GetIsunlcok()) {
        // Clears a shortage message left from an earlier attempt before the panel is shown again.
        if (notEnoughDiamonds) notEnoughDiamonds->SetActive(false);
        UITween::ShowTween(FreeModePopPanel::kTweenName);
        return;
    }
    Main::Sington()->SetNowMode(kFreeMode);
    Loading::LoadScene(SRScenes::Garage().Name(), SRScenes::Loading().Name());
}

void Cover::FreeModePanelClose() {
    UITween::HideTween(FreeModePopPanel::kTweenName);
}

void Cover::SetFreeModeButton(bool isFreeModeLock) {
    if (lockFressModeButton) lockFressModeButton->SetActive(isFreeModeLock);
    if (nomalFreeModeButton) nomalFreeModeButton->SetActive(!isFreeModeLock);
    if (isFreeModeLock) return;
    // Passing false does more than switch the buttons: it also writes the unlock to the record.
    if (auto freeMode = FreeModeRecord()) freeMode->SetIsunlcok(true);
}

void Cover::FreeModeBuySucceed() {
    if (auto freeMode = FreeModeRecord()) freeMode->SetIsunlcok(true);
    SetFreeModeButton(false);
    engine::Prefs::SetInt(FreeModeLockInfo::kLockPrefsKey, 0);
    FreeModePanelClose();
}

void Cover::OnBuyFreeMode() {
    auto freeMode = FreeModeRecord();
    if (!freeMode) return;
    // Already owned: finish the unlock without taking diamonds.
    if (freeMode->GetIsunlcok()) {
        FreeModeBuySucceed();
        return;
    }
    auto user = Main::Sington()->GetUserData();
    int price = FreeModePrice(*freeMode);
    // A balance equal to the price is enough: 50 diamonds against a price of 50 buys the mode and
    // leaves 0.
    if (user->GetDiamond() < price) {
        if (notEnoughDiamonds) notEnoughDiamonds->SetActive(true);
        return;
    }
    // The diamonds and the unlock are saved together: a kill between them loses neither.
    if (notEnoughDiamonds) notEnoughDiamonds->SetActive(false);
    // The transaction lasts until the function returns, so it covers the diamonds as well as the
    // record and preference written in FreeModeBuySucceed.
    engine::Prefs::Transaction purchase;
    user->SetDiamond(user->GetDiamond() - price);
    FreeModeBuySucceed();
    engine::Log::Info("Cover: the free mode was bought for " + std::to_string(price) + " diamonds");
}

void Cover::OnPlay() {
    Loading::LoadScene("ModeSelect", "Loading");
}

void Cover::OnHelp() {
    ChangeScene::StartChange("Help", 1);
}
