// The fixed store link and the social buttons: a store web link opens as its "market://" link,
// other links unchanged; the social buttons send their event and open the publisher's page.
#include "services/ads/store_link_buttons.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/settings.h"
#include "engine/device/analytics_service.h"
#include "engine/device/url_opener.h"
#include "engine/ui/button.h"
#include "services/ads/sdk_manager.h"
#include "tests/support/scene_fixture.h"

namespace {

using StoreLinkButtonsTest = testing_support::SceneFixture;

// Checks where the link buttons lead by pressing them and reading the last address handed to
// UrlOpener. OpenApp takes its link from its url field, while the social buttons are called
// through static functions. Those also write analytics events, which are read back from the
// service's file.
TEST_F(StoreLinkButtonsTest, OpenApp_OpensStoreWebLinksAsMarketLinks) {
    struct Case {
        const char* url;
        const char* opened;
    };
    const Case kCases[] = {
        {"https://play.google.com/store/apps/details?id=com.orbix.crane", "market://details?id=com.orbix.crane"},
        {"market://details?id=com.orbix.bus", "market://details?id=com.orbix.bus"},
        {"https://example.com/page", "https://example.com/page"},
    };
    for (const Case& c : kCases) {
        engine::GameObject* object = Create("OpenApp");
        auto* button = object->AddComponent<engine::Button>();
        // The url is filled in before the first frame, as scene data would be.
        object->AddComponent<OpenApp>()->url = c.url;
        Step();
        button->Press();
        EXPECT_EQ(engine::UrlOpener::LastOpened(), c.opened) << c.url;
    }
}

TEST_F(StoreLinkButtonsTest, SocialButtons_OpenThePublishersPages) {
    // With no settle time the events are written at once; held back, they would be absent when the
    // file is read below.
    engine::Settings::Set("analytics.settleSeconds", 0);
    SDKManager::Instance();
    FaceBookButton::OpenFacebook();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://www.facebook.com/VantorGames");
    TwitterButton::OpenTwitter();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://twitter.com/VantorGames");
    std::ifstream in(engine::AnalyticsService::FilePath());
    const std::string events((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The quotes in the search text make it match a whole JSON string, not part of a longer name.
    EXPECT_NE(events.find("\"OpenFacebookWebsite\""), std::string::npos) << events;
    EXPECT_NE(events.find("\"OpenTwitterWebsite\""), std::string::npos) << events;
}

}  // namespace
