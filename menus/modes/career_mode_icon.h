#pragma once
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/level_data_record.h"
#include "menus/modes/mode_panel_base.h"

// One level of the career list: its picture, number, best stars, lock and key price. A locked
// level unlocks with keys; missing keys can be paid in cash through the "ModeBuyPop" pop-up. An
// unlocked level starts on press; an unlock never starts it.
class CareerModeIcon : public ModePanelBase {
    ENGINE_COMPONENT(CareerModeIcon, ModePanelBase)
public:
    static constexpr const char* kKeyShortage = "Don't have enough Keys!Do you wanna unlock it now?";

    engine::Ref<engine::GameObject> lockimage;
    int level = 0;
    engine::Ref<engine::Text> levelText;
    int starCount = 0;
    bool islock = false;
    std::shared_ptr<LevelDataRecord> levelData;
    engine::Ref<engine::Image> starImage;
    std::vector<engine::Ref<engine::Image>> Stars;
    // Scene data only: the icon's operations do not read them.
    std::vector<engine::Ref<engine::Sprite>> starSprites;
    engine::Ref<engine::Button> clickButton;
    int price = 1;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> levelBG;

    void SetLock(bool setlock);
    void OnClick();
    void BuyLevelYes();
    void OnCashBuy();
    void BuySucceedSetLock();
    void GoShop() override { ModePanelBase::GoShop(); }
    // The cash that pays the keys still missing: whole money per key (the shop record "cash1"'s
    // rate, truncated) times the missing keys.
    int CashPriceOfMissingKeys() const;

    void Start() override;
};
