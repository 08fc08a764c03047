// The older house advertisements: the banner switches itself off at creation, and when its loading
// routine runs it asks the house-ad server (the loopback HTTPS server here) with this install's id,
// shows the 300 x 250 picture of the reply and opens the click address's answer when tapped; the
// new-game panel opens the more-games pages, or shows itself not ready, from its button.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "engine/device/analytics_service.h"
#include "engine/device/url_opener.h"
#include "engine/render/image_conversion.h"
#include "engine/ui/image.h"
#include "services/ads/house_ad_banner.h"
#include "services/ads/interstital_house_ad_panel.h"
#include "services/ads/sdk_manager.h"
#include "services/analytics/analytics_singleton.h"
#include "tests/support/https_test_server.h"
#include "tests/support/scene_fixture.h"

namespace {

// The house-ad server: "/md.request.php" answers three parts joined by "-vg-", the picture is a
// 300 x 250 PNG, and the click address answers the store page to open.
class HouseAdsTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Settings::Set("ads.houseAdHost", "127.0.0.1:" + std::to_string(server.Port()));
        engine::Settings::Set("promotion.caFile", server.CaFile());
        engine::Settings::Set("analytics.settleSeconds", 0);
    }
    std::string Events() const {
        std::ifstream in(engine::AnalyticsService::FilePath());
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // A banner object with its image, as the scenes hold it; it is off once created.
    houseadnew* MakeBanner() {
        engine::GameObject* object = Create("HouseAd");
        object->AddComponent<engine::Image>();
        auto* banner = object->AddComponent<houseadnew>();
        banner->analyticsKeyWord = "Cover";
        return banner;
    }
    bool Pump(const std::function<bool()>& done) { return testing_support::PumpUntil(done, [&] { Step(); }); }

    static std::string Picture() {
        engine::Texture2D texture(300, 250);
        for (int y = 0; y < 250; ++y)
            for (int x = 0; x < 300; ++x) texture.SetPixel(x, y, engine::Color32{200, 40, 40, 255});
        auto bytes = engine::ImageConversion::EncodeToPNG(texture);
        return std::string(bytes.begin(), bytes.end());
    }

    testing_support::HttpsTestServer server{[this](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/md.request.php")
            response.set_content("ad-vg-" + server.BaseUrl() + "/click?id=7-vg-" + server.BaseUrl() + "/ad.png-vg-", "text/plain");
        else if (request.path == "/ad.png")
            response.set_content(Picture(), "image/png");
        else if (request.path == "/click")
            response.set_content("market://details?id=com.orbix.crane", "text/plain");
        else
            response.status = 404;
    }};
};

TEST_F(HouseAdsTest, Banner_IsSwitchedOffAtCreationWithItsLine) {
    houseadnew* banner = MakeBanner();
    EXPECT_FALSE(banner->gameObject->ActiveSelf());
    EXPECT_TRUE(Logged().Contains("HouseAd should be delete :"));
}

TEST_F(HouseAdsTest, Banner_AsksWithThisInstallsIdShowsThePictureAndOpensTheClickAnswer) {
    houseadnew* banner = MakeBanner();
    banner->gameObject->SetActive(true);
    banner->StartCoroutine(banner->loadbanner());
    auto* image = banner->GetComponent<engine::Image>();
    ASSERT_TRUE(Pump([&] { return image->sprite != nullptr; })) << "the picture is shown";

    auto asked = server.RequestsTo("/md.request.php");
    ASSERT_EQ(asked.size(), 1u);
    const std::string id = houseadnew::DeviceId();
    EXPECT_EQ(id, AnalyticsSingleton::UserId()) << "the install id the other services send";
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(asked[0].query, "s=UA-50973824-07&o=" + id +
                                  "&rt=android_app&u=Mozilla&o2=null&t=0&connection_type=null&listads=&c.mraid=1"
                                  "&sdk=banner&u_wv=MozillaAndroid");
    EXPECT_EQ(asked[0].query.find("6c04b9e3f1a8d5b7"), std::string::npos) << "no id shared by every install";
    EXPECT_EQ(id, houseadnew::DeviceId()) << "the same id on every request of this install";
    EXPECT_TRUE(Logged().Contains(" load127.0.0.1:" + std::to_string(server.Port()) + "/md.request.php?s=UA-50973824-07"));

    EXPECT_EQ(banner->bannerurl, server.BaseUrl() + "/click?id=7") << "the middle part";
    ASSERT_NE(banner->bannerimg, nullptr);
    EXPECT_EQ(banner->bannerimg->Width(), 300);
    EXPECT_EQ(banner->bannerimg->GetPixel(150, 125), (engine::Color32{200, 40, 40, 255}));
    EXPECT_TRUE(image->Enabled());
    Step();
    EXPECT_NE(Events().find("HouseAdBanner"), std::string::npos) << Events();

    banner->OnClick();
    ASSERT_TRUE(Pump([&] { return engine::UrlOpener::LastOpened() == "market://details?id=com.orbix.crane"; }));
    ASSERT_EQ(server.RequestsTo("/click").size(), 1u);
    EXPECT_EQ(server.RequestsTo("/click")[0].query, "id=7&givelink=1");
}

TEST_F(HouseAdsTest, Banner_TwoInstallsSendTwoIds) {
    const std::string first = houseadnew::DeviceId();
    engine::Prefs::DeleteAll();
    EXPECT_NE(houseadnew::DeviceId(), first);
}

TEST_F(HouseAdsTest, NewGamePanel_OpensTheMoreGamesPagesOrShowsItselfNotReady) {
    SDKManager::Instance();
    engine::GameObject* root = Create("NewGamePanel");
    auto* panel = root->AddComponent<InterstitalHouseAdPanel>();
    engine::GameObject* content = Create("Content");
    content->transform->SetParent(root->transform, false);
    engine::GameObject* ready = Create("Ready");
    engine::GameObject* notReady = Create("NotReady");
    notReady->SetActive(false);
    panel->itemRoot = content;
    panel->newGameReadyItems = {ready};
    panel->newGameNoReadyItems = {notReady};
    auto* button = Create("NewGameButton")->AddComponent<InterstitalHouseAdPanelButton>();
    button->analyticsKeyWord = "CoverNewGame";
    Step();
    EXPECT_FALSE(content->ActiveSelf()) << "hidden at its start";

    // With the defaults: the tap is counted and the publisher page opens; the panel stays hidden.
    const std::string before = engine::UrlOpener::LastOpened();
    button->OnClick();
    Step();
    EXPECT_NE(engine::UrlOpener::LastOpened(), before);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_NE(Events().find("CoverNewGame_tap_times"), std::string::npos) << Events();

    // Without the more-games pages: the panel opens in its not-ready look.
    button->showMoreGamesWhileNoReady = false;
    button->OnClick();
    Step();
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_FALSE(ready->ActiveSelf());
    EXPECT_TRUE(notReady->ActiveSelf());
    EXPECT_NE(Events().find("ready:False"), std::string::npos) << Events();

    panel->OnClickNewGame();
    EXPECT_TRUE(Logged().Contains("New Game Panel Game Link : is empty . Should not have this event --> Time "));
    bool closed = false;
    panel->onCloseCallback = [&] { closed = true; };
    panel->CloseNewGamesPanel();
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_TRUE(closed);
}

}  // namespace
