/*
 * Loads a picture advertisement in two requests and resolves its target with a third when it is
 * tapped. loadbanner asks the configured host for a text reply, keeps the click address from it in
 * bannerurl, then downloads the picture and puts it on the Image beside this component. OnClick
 * works only while that Image has a sprite, and starts OpenClickTarget, which asks bannerurl for
 * the final link. Awake deactivates the object, so a caller has to arrange for it to be visible.
 */
#include "services/ads/house_ad_banner.h"

#include "engine/core/async_operation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/device/url_opener.h"
#include "engine/net/http_client.h"
#include "engine/render/image_conversion.h"
#include "engine/ui/image.h"
#include "services/ads/store_links.h"
#include "services/analytics/analytics_event.h"
#include "services/analytics/analytics_singleton.h"
#include "services/promotion/net/promot_settings.h"

ENGINE_REGISTER(houseadnew)
void houseadnew::Reflect(engine::TypeBuilder<houseadnew>& t) {
    t.Field("analyticsKeyWord", &houseadnew::analyticsKeyWord)
        .Field("sendAnalyticsEvnet", &houseadnew::sendAnalyticsEvnet)
        .Field("bannerid", &houseadnew::bannerid)
        .Method("OnClick", &houseadnew::OnClick)
        .Method("loadbanner", &houseadnew::loadbanner);
}

namespace {

const engine::SettingDefault kHouseAdHost{"ads.houseAdHost", "", "Host of the house-ad server (https); empty: none"};

// Shared by the three requests, so the text replies and the picture have the same limits: 4 * 1024
// * 1024 = 4194304 bytes and 30 seconds.
engine::WebRequestDef Get(const std::string& url) {
    engine::WebRequestDef def;
    def.url = url;
    def.caFile = Lumora::PromotSettings::CaFile();
    def.maxReplyBytes = 4 * 1024 * 1024;
    def.timeoutSeconds = 30;
    return def;
}

// Empty pieces are kept: "a-vg--vg-b" split at "-vg-" gives "a", "" and "b", and text without the
// separator comes back as one part. The separator must not be empty, since the search would then
// never move forward.
std::vector<std::string> SplitParts(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

}  // namespace

void houseadnew::Awake() {
    engine::Log::Error(gameObject->Name() + " should be delete :" + std::to_string(engine::Time::realtimeSinceStartup));
    gameObject->SetActive(false);
}

// The host setting is a bare host name, as the scheme is added here. An empty result tells
// loadbanner to stop before sending anything.
std::string houseadnew::RequestUrl() const {
    const std::string host = engine::Settings::GetString("ads.houseAdHost");
    if (host.empty()) return {};
    return "https://" + host + "/md.request.php?s=" + bannerid + "&o=" + DeviceId() + kQuery;
}

std::string houseadnew::DeviceId() { return AnalyticsSingleton::UserId(); }

engine::Routine houseadnew::loadbanner() {
    const std::string url = RequestUrl();
    if (url.empty()) {
        engine::Log::Warning("house ad: no house-ad server is set", this);
        co_return;
    }
    engine::Log::Info(" load" + url.substr(std::string("https://").size()));
    auto request = engine::HttpClient::Send(Get(url));
    co_await engine::WaitForOperation{request};
    if (request->HasError()) {
        engine::Log::Error("house ad Error:" + request->error);
        co_return;
    }
    const std::vector<std::string> parts = SplitParts(request->text, "-vg-");
    // Indexes 1 and 2 are read below, so three parts are the minimum. Part 0 and anything after
    // part 2 are ignored.
    if (parts.size() < 3) {
        engine::Log::Warning("house ad: the reply has no picture address", this);
        co_return;
    }
    bannerurl = parts[1];
    auto picture = engine::HttpClient::Send(Get(parts[2]));
    co_await engine::WaitForOperation{picture};
    auto* image = GetComponent<engine::Image>();
    if (picture->HasError()) {
        // Clearing the sprite also disables tapping, because OnClick returns when the Image has
        // none.
        if (image) image->SetSprite(nullptr);
        engine::Log::Error("house ad Error:" + picture->error);
        co_return;
    }
    auto texture = std::make_shared<engine::Texture2D>(300, 250);
    // The size is checked after decoding: a 299 x 250 picture is refused, while 320 x 250 passes
    // and the sprite takes the 300 x 250 region at the origin.
    if (!engine::ImageConversion::LoadImage(*texture, picture->Bytes()) || texture->Width() < 300 || texture->Height() < 250) {
        engine::Log::Warning("house ad: the picture is not a 300 x 250 image", this);
        co_return;
    }
    // The sprite is built from a raw texture pointer and the Image receives a raw sprite pointer.
    // bannerimg and sprite_ are the owners, so both must live as long as the Image shows the
    // picture.
    bannerimg = texture;
    sprite_ = engine::Sprite::Create(bannerimg.get(), engine::Rect(0, 0, 300, 250), {0.5f, 0.5f});
    if (image) {
        image->color = engine::Color(1, 1, 1, 1);
        image->SetSprite(sprite_.get());
        image->SetEnabled(true);
    }
    if (sendAnalyticsEvnet) AnalyticsEvent::LogItemShowEvent(AnalyticsEvent::_houseAdBaner, analyticsKeyWord);
}

void houseadnew::OnClick() {
    auto* image = GetComponent<engine::Image>();
    if (!image || !image->sprite) return;
    if (sendAnalyticsEvnet) AnalyticsEvent::LogItemClickEvent(AnalyticsEvent::_houseAdBaner, analyticsKeyWord);
    StartCoroutine(OpenClickTarget());
}

engine::Routine houseadnew::OpenClickTarget() {
    // The parameter is appended with "&", so bannerurl is expected to contain a query already. The
    // body of the reply is the link itself.
    auto request = engine::HttpClient::Send(Get(bannerurl + "&givelink=1"));
    co_await engine::WaitForOperation{request};
    if (request->HasError()) {
        engine::Log::Error("house ad Error:" + request->error);
        co_return;
    }
    // The reply comes from the server: only store and publisher pages open.
    const std::string link = StoreLinks::Checked(request->text, "house-ad");
    if (!link.empty()) engine::UrlOpener::Open(link);
}
