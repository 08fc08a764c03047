/*
 * Lets a tester change one banner's size, position and promotion option and see the result at
 * once. InitFoldItems fills three groups of drop-down controls from the banner component's current
 * options and routes their changes to the handlers here. A handler writes the chosen value into
 * the component, sets the whole group to it, and loads the banner again. The component itself is
 * the only store for the choices.
 */
#include "tools/test_scenes/sdk_bannar_test.h"

#include "engine/core/reflection.h"
#include "framework/ui/drop_down_item.h"
#include "services/ads/sdk_banner_ad_component.h"
#include "tools/test_scenes/banner_enum_names.h"

ENGINE_REGISTER(SDKBannarTest)
void SDKBannarTest::Reflect(engine::TypeBuilder<SDKBannarTest>& t) {
    t.Field("bannerLoader", &SDKBannarTest::bannerLoader)
        .Field("bannerSizeTypeItemList", &SDKBannarTest::bannerSizeTypeItemList)
        .Field("positionTypeItemList", &SDKBannarTest::positionTypeItemList)
        .Field("bannerPromotOptionTypeItemList", &SDKBannarTest::bannerPromotOptionTypeItemList)
        .Field("bannerSizeTypes", &SDKBannarTest::bannerSizeTypes)
        .Field("positionTypes", &SDKBannarTest::positionTypes)
        .Method("InitFoldItems", &SDKBannarTest::InitFoldItems)
        .Method("ChangeBannerSizeType", &SDKBannarTest::ChangeBannerSizeType)
        .Method("ChangeLayoutPosition", &SDKBannarTest::ChangeLayoutPosition)
        .Method("ChangeBannerPromotOptionType", &SDKBannarTest::ChangeBannerPromotOptionType)
        .Method("CloseBannerAd", &SDKBannarTest::CloseBannerAd)
        .Method("ShowBannerAd", &SDKBannarTest::ShowBannerAd);
}

void SDKBannarTest::InitFoldItems() {
    if (!bannerLoader) return;
    DropDownItem::Init(bannerLoader->ShowOption.Size, bannerSizeTypeItemList);
    DropDownItem::Init(bannerLoader->ShowOption.Position, positionTypeItemList);
    DropDownItem::Init(bannerLoader->promotBannerOption, bannerPromotOptionTypeItemList);
    // The listeners capture a Ref rather than a bare this and test it first, since the controls
    // can outlive this component.
    engine::Ref<SDKBannarTest> self(this);
    DropDownItem::AddListener([self](DropDownItem* item) { if (self) self->ChangeBannerSizeType(item); }, bannerSizeTypeItemList);
    DropDownItem::AddListener([self](DropDownItem* item) { if (self) self->ChangeLayoutPosition(item); }, positionTypeItemList);
    DropDownItem::AddListener([self](DropDownItem* item) { if (self) self->ChangeBannerPromotOptionType(item); },
                              bannerPromotOptionTypeItemList);
}

// An item that is null or yields no size leaves the option as it was, yet the banner is still
// loaded, so picking such an item acts as a plain reload.
void SDKBannarTest::ChangeBannerSizeType(DropDownItem* item) {
    if (!bannerLoader) return;
    if (item && item->TryGetEnumValue(bannerLoader->ShowOption.Size))
        DropDownItem::Init(bannerLoader->ShowOption.Size, bannerSizeTypeItemList);
    bannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeLayoutPosition(DropDownItem* item) {
    if (!bannerLoader) return;
    // The value is already in the component when the condition holds; Init then brings the other
    // controls of the group into line with the one that was used.
    if (item && item->TryGetEnumValue(bannerLoader->ShowOption.Position))
        DropDownItem::Init(bannerLoader->ShowOption.Position, positionTypeItemList);
    bannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeBannerPromotOptionType(DropDownItem* item) {
    if (!bannerLoader) return;
    // Closed before the option changes, while the component still holds the option the present
    // banner was loaded with.
    bannerLoader->CloseBanner();
    if (item && item->TryGetEnumValue(bannerLoader->promotBannerOption))
        DropDownItem::Init(bannerLoader->promotBannerOption, bannerPromotOptionTypeItemList);
    bannerLoader->LoadBannerAd();
}

void SDKBannarTest::CloseBannerAd() {
    if (bannerLoader) bannerLoader->CloseBanner();
}

void SDKBannarTest::ShowBannerAd() {
    if (bannerLoader) bannerLoader->LoadBannerAd();
}
