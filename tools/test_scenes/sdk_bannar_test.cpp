#include "tools/test_scenes/sdk_bannar_test.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/text.h"
#include "services/ads/sdk_banner_ad_component.h"

ENGINE_REGISTER(SDKBannarTest)
void SDKBannarTest::Reflect(engine::TypeBuilder<SDKBannarTest>& t) {
    t.Field("bannerLoader", &SDKBannarTest::bannerLoader)
        .Field("optionsText", &SDKBannarTest::optionsText)
        .Method("InitFoldItems", &SDKBannarTest::InitFoldItems)
        .Method("ChangeBannerSizeType", &SDKBannarTest::ChangeBannerSizeType)
        .Method("ChangeLayoutPosition", &SDKBannarTest::ChangeLayoutPosition)
        .Method("ChangeBannerPromotOptionType", &SDKBannarTest::ChangeBannerPromotOptionType)
        .Method("CloseBannerAd", &SDKBannarTest::CloseBannerAd)
        .Method("ShowBannerAd", &SDKBannarTest::ShowBannerAd);
}

namespace {
using Option = SDKBannerAdComponent::PromotBannerOption;
std::string OptionName(Option option) { return option == Option::ForcePromotBanner ? "ForcePromotBanner" : "None"; }
}  // namespace

void SDKBannarTest::InitFoldItems() {
    if (!bannerLoader || !optionsText) return;
    optionsText->SetText("Banner: " + Lumora::BannerTypeName(bannerLoader->ShowOption.Size) + ", " +
                         BannerPositionName(bannerLoader->ShowOption.Position) + ", " +
                         OptionName(bannerLoader->promotBannerOption));
}

void SDKBannarTest::ChangeBannerSizeType(const std::string& item) {
    if (!bannerLoader) return;
    if (item == "SmartBanner" || item == "Banner")
        bannerLoader->ShowOption.Size = item == "Banner" ? Lumora::PromotBannerType::Banner : Lumora::PromotBannerType::SmartBanner;
    else engine::Log::Warning("SDKBannarTest: no banner size " + item);
    InitFoldItems();
    bannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeLayoutPosition(const std::string& item) {
    if (!bannerLoader) return;
    if (item == "TOP" || item == "BOTTOM") bannerLoader->ShowOption.Position = item == "TOP" ? AdBannerPosition::TOP : AdBannerPosition::BOTTOM;
    else engine::Log::Warning("SDKBannarTest: no banner position " + item);
    InitFoldItems();
    bannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeBannerPromotOptionType(const std::string& item) {
    if (!bannerLoader) return;
    bannerLoader->CloseBanner();
    if (item == "None" || item == "ForcePromotBanner") bannerLoader->promotBannerOption = item == "None" ? Option::None : Option::ForcePromotBanner;
    else engine::Log::Error("SDKBannarTest: no promotion banner option " + item);
    InitFoldItems();
    bannerLoader->LoadBannerAd();
}

void SDKBannarTest::CloseBannerAd() {
    if (bannerLoader) bannerLoader->CloseBanner();
}

void SDKBannarTest::ShowBannerAd() {
    if (bannerLoader) bannerLoader->LoadBannerAd();
}
