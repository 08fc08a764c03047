/*
 * Compares the diamond balance with the price, then either opens the shortage dialog or pays,
 * unlocks and announces the change.
 */
#include "menus/modes/mode_unlock.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/component.h"
#include "engine/core/prefs.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "framework/ui/info_windows_ctrl.h"

std::string DiamondShortageText(int missing) {
    return "Still need " + std::to_string(missing) + "  extra gold.\nDo you wanna buy some?";
}

bool UnlockNowModeForDiamonds(engine::Component* panel, int price, const std::function<void()>& unlocked) {
    Main* main = Main::Sington();
    auto user = main->GetUserData();
    // A balance equal to the price is enough; 300 diamonds against a price of 500 make the dialog
    // ask for 200.
    if (user->GetDiamond() < price) {
        InfoWindowsCtrl::AddInfo(panel ? panel->gameObject : nullptr, DiamondShortageText(price - user->GetDiamond()),
                                 "GoShop", false, "");
        return false;
    }
    {
        // The inner block ends the transaction before the callback and the observers run, so they
        // find the mode already unlocked.
        engine::Prefs::Transaction scope;
        user->SetDiamond(user->GetDiamond() - price);
        main->GetNowModeData()->SetIsunlcok(true);
    }
    if (unlocked) unlocked();
    engine::AudioManager::PlaySound("Buy", 1);
    NotificationCenter::DefaultCenter()->PostNotification(panel, "FreshmodeButtonState");
    return true;
}
