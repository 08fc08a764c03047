/*
 * Chooses the publisher's store page from the configured fields and opens it, and opens the two
 * social pages. GoToPublisherPage logs the address that PublisherPage builds and passes it to
 * PromotPlatForm. The social links go through StoreLinks::Checked first, and an empty result means
 * nothing is opened.
 */
#include "services/ads/publisher_infos.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/device/url_opener.h"
#include "services/ads/store_links.h"
#include "services/promotion/net/promot_platform.h"

ENGINE_REGISTER(PublisherInfos)
void PublisherInfos::Reflect(engine::TypeBuilder<PublisherInfos>& t) {
    t.Field("publisherSupportEmail", &PublisherInfos::publisherSupportEmail)
        .Field("publisherMarkDetailUrl", &PublisherInfos::publisherMarkDetailUrl)
        .Field("AndroidPublisherID", &PublisherInfos::AndroidPublisherID)
        .Field("AndroidPublisherName", &PublisherInfos::AndroidPublisherName)
        .Field("iOSPubliserID", &PublisherInfos::iOSPubliserID)
        .Field("facebookWebsiteLink", &PublisherInfos::facebookWebsiteLink)
        .Field("twitterWebsiteLink", &PublisherInfos::twitterWebsiteLink)
        .Method("GoToPublisherPage", &PublisherInfos::GoToPublisherPage)
        .Method("OpenFacebookWebsite", &PublisherInfos::OpenFacebookWebsite)
        .Method("OpenTwitterWebsite", &PublisherInfos::OpenTwitterWebsite);
}

namespace {
constexpr const char* kStoreWeb = "https://play.google.com";
}

std::string PublisherInfos::PublisherPage() const {
    if (!publisherMarkDetailUrl.empty()) return publisherMarkDetailUrl;
    if (AndroidPublisherID.empty()) return "market://search?q=pub:" + AndroidPublisherName;
    return std::string(kStoreWeb) + "/store/apps/dev?id=" + AndroidPublisherID;
}

void PublisherInfos::GoToPublisherPage() {
    const std::string page = PublisherPage();
    engine::Log::Info("Publisher Page:" + page);
    Lumora::PromotPlatForm::OpenMarketPage(page);
}

void PublisherInfos::OpenFacebookWebsite() {
    // The second argument is a label for the check; the address comes from the field alone.
    const std::string link = StoreLinks::Checked(facebookWebsiteLink, "Facebook");
    if (!link.empty()) engine::UrlOpener::Open(link);
}

void PublisherInfos::OpenTwitterWebsite() {
    const std::string link = StoreLinks::Checked(twitterWebsiteLink, "Twitter");
    if (!link.empty()) engine::UrlOpener::Open(link);
}
