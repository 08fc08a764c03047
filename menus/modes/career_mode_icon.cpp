/*
 * Draws one career level's icon and sells its unlock. SetLock switches the look between locked and
 * open. A press on a locked icon stores the level and goes to BuyLevelYes, which pays in keys or,
 * when keys are short, asks through ModeBuyPop with OnCashBuy as the method for the answer. Both
 * ways of paying end in BuySucceedSetLock, which unlocks the mode's current level, so the level
 * has to be stored before a purchase starts. A press on an open icon starts the level at once.
 */
#include "menus/modes/career_mode_icon.h"

#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "framework/data/main.h"
#include "framework/ui/info_windows_ctrl.h"
#include "menus/achievement_manager.h"
#include "menus/modes/mode_buy_pop.h"
#include "menus/modes/mode_level_start.h"

ENGINE_REGISTER(CareerModeIcon)
void CareerModeIcon::Reflect(engine::TypeBuilder<CareerModeIcon>& t) {
    // "OnCashBuy" and "GoShop" are also passed by name to the pop-ups below, so the strings here
    // and in those calls have to stay the same.
    t.Field("lockimage", &CareerModeIcon::lockimage)
        .Field("level", &CareerModeIcon::level)
        .Field("levelText", &CareerModeIcon::levelText)
        .Field("starCount", &CareerModeIcon::starCount)
        .Field("islock", &CareerModeIcon::islock)
        .Field("starImage", &CareerModeIcon::starImage)
        .Field("Stars", &CareerModeIcon::Stars)
        .Field("starSprites", &CareerModeIcon::starSprites)
        .Field("clickButton", &CareerModeIcon::clickButton)
        .Field("price", &CareerModeIcon::price)
        .Field("priceText", &CareerModeIcon::priceText)
        .Field("levelBG", &CareerModeIcon::levelBG)
        .Method("OnClick", &CareerModeIcon::OnClick)
        .Method("BuyLevelYes", &CareerModeIcon::BuyLevelYes)
        .Method("OnCashBuy", &CareerModeIcon::OnCashBuy)
        .Method("BuySucceedSetLock", &CareerModeIcon::BuySucceedSetLock)
        .Method("GoShop", &CareerModeIcon::GoShop);
}

void CareerModeIcon::Start() {
    if (!clickButton) return;
    engine::Ref<CareerModeIcon> self(this);
    clickButton->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

// When unlocking, level and starCount must already be filled in, because the number and the stars
// are drawn from them here.
void CareerModeIcon::SetLock(bool setlock) {
    SetGray(levelBG.Get(), setlock);
    islock = setlock;
    if (lockimage) lockimage->SetActive(setlock);
    if (starImage) {
        float scale = setlock ? 0.0f : 1.0f;
        starImage->transform->SetLocalScale({scale, scale, scale});
    }
    if (setlock) {
        if (levelText) levelText->SetText("");
        return;
    }
    // With starCount 2, Stars[0] and Stars[1] show and the later ones hide.
    for (size_t i = 0; i < Stars.size(); ++i)
        if (Stars[i]) Stars[i]->gameObject->SetActive(static_cast<int>(i) < starCount);
    if (levelText) levelText->SetText(std::to_string(level));
}

void CareerModeIcon::OnClick() {
    engine::AudioManager::PlaySound("Menu_Click01", 1);
    bool wasLocked = islock;
    if (wasLocked) {
        // Stored before the purchase because BuySucceedSetLock takes its record from the mode's
        // current level, not from levelData.
        StoreModeLevel(level, levelData);
        BuyLevelYes();
        return;
    }
    StartModeLevel(level, levelData);
}

int CareerModeIcon::CashPriceOfMissingKeys() const {
    auto user = Main::Sington()->GetUserData();
    auto shop = Main::Sington()->GetShopData("cash1");
    int rate = shop ? static_cast<int>(shop->GetCompare()) : 0;
    // At price 5 with 2 keys held and a rate of 100 this is (5 - 2) * 100 = 300. BuyLevelYes asks
    // for it only while keys are short, which keeps the difference positive there.
    return (price - user->GetTokenKey()) * rate;
}

void CareerModeIcon::BuyLevelYes() {
    auto user = Main::Sington()->GetUserData();
    if (user->GetTokenKey() >= price) {
        {
            engine::Prefs::Transaction scope;
            user->SetTokenKey(user->GetTokenKey() - price);
            BuySucceedSetLock();
        }
        return;
    }
    ModeBuyPop::AddInfo(gameObject, kKeyShortage, std::to_string(CashPriceOfMissingKeys()), "OnCashBuy");
}

void CareerModeIcon::OnCashBuy() {
    Main* main = Main::Sington();
    auto user = main->GetUserData();
    // Worked out again from the keys held now, not taken from the text shown in the pop-up.
    int cash = CashPriceOfMissingKeys();
    if (user->GetMoney() < cash) {
        InfoWindowsCtrl::AddInfo(gameObject, InfoWindowsCtrl::notEnoughMoney, "GoShop", false, "");
        return;
    }
    engine::Prefs::Transaction scope;
    main->SpendCash(cash);
    // The keys held counted toward the price and cash covered the rest, so none remain.
    user->SetTokenKey(0);
    BuySucceedSetLock();
}

void CareerModeIcon::BuySucceedSetLock() {
    // This local hides the member of the same name, which is the level's number.
    auto level = Main::Sington()->GetNowModeData()->GetNowLevelData();
    if (!level) {
        engine::Log::Warning("CareerModeIcon: the current mode holds no level to unlock", this);
        return;
    }
    level->SetIsunlcok(true);
    SetLock(false);
    engine::AudioManager::PlaySound("Buy", 1);
    AchievementManager::GetSington()->StoreValue_CareerModeLevelUnlockNumber();
}
