#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class DropDownItem;
class SDKBannerAdComponent;

// The per-screen banner test (developer scene "SDKBannarTest"): drop-down lists of the size,
// position and promotion-banner option of one screen's banner, and the banner closed and shown
// again. Without a banner component it does nothing.
class SDKBannarTest : public engine::Behaviour {
    ENGINE_COMPONENT(SDKBannarTest, engine::Behaviour)
public:
    engine::Ref<SDKBannerAdComponent> bannerLoader;
    std::vector<engine::Ref<DropDownItem>> bannerSizeTypeItemList;
    std::vector<engine::Ref<DropDownItem>> positionTypeItemList;
    std::vector<engine::Ref<DropDownItem>> bannerPromotOptionTypeItemList;
    std::vector<std::string> bannerSizeTypes;
    std::vector<std::string> positionTypes;

    void Start() override { InitFoldItems(); }
    void InitFoldItems();
    // A size the item names is stored and selected in every size list; the banner reloads.
    void ChangeBannerSizeType(DropDownItem* item);
    void ChangeLayoutPosition(DropDownItem* item);
    // The banner is closed, the option the item names stored and selected, the banner loaded.
    void ChangeBannerPromotOptionType(DropDownItem* item);
    void CloseBannerAd();
    void ShowBannerAd();
};
