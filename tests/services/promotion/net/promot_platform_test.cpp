// Store addresses: ids found whatever the letter case, addresses rewritten per platform, and the
// installed check against the installed-games setting.
#include "services/promotion/net/promot_platform.h"

#include <gtest/gtest.h>

#include "engine/core/settings.h"
#include "engine/device/url_opener.h"
#include "tests/support/scene_fixture.h"

namespace {

using namespace Lumora;
using PromotPlatformTest = testing_support::SceneFixture;
// Runs store addresses through the static platform helpers and compares the resulting text, the
// address handed to the opener and the log. Finding the target id is the common ground: the
// rewrites carry it into the new address, and the installed check looks it up in a setting. An
// address or platform without a matching pattern comes back unchanged instead of failing.
constexpr auto kAndroid = PromotPlatformType::Android;

TEST_F(PromotPlatformTest, Rewrites_PerPlatformAndRunKind) {
    struct Case {
        std::string url;
        PromotPlatformType platform;
        bool web;
        std::string expected;
    };
    // A details page becomes a market address outside a web run and stays as it is in one. Key
    // matching ignores case, yet the id keeps its own, as Com.Mixed.Case shows. A publisher search
    // turns into a developer page on the web, while the "dev" page matches no pattern and passes
    // through.
    const Case kCases[] = {
        {"https://play.google.com/store/apps/details?id=com.a.b", kAndroid, false, "market://details?id=com.a.b"},
        {"https://play.google.com/store/apps/details?id=com.a.b", kAndroid, true,
         "https://play.google.com/store/apps/details?id=com.a.b"},
        {"HTTPS://X/DETAILS?ID=Com.Mixed.Case", kAndroid, false, "market://details?id=Com.Mixed.Case"},
        {"market://search?q=pub:Orbix Games", kAndroid, false, "market://search?q=pub:Orbix Games"},
        {"market://search?q=pub:Orbix", kAndroid, true, "https://play.google.com/store/apps/developer?id=Orbix"},
        {"https://play.google.com/store/apps/dev?id=555", kAndroid, false, "https://play.google.com/store/apps/dev?id=555"},
        {"https://apps.apple.com/app/id12345", PromotPlatformType::IOS, false, "itms://apps.apple.com/app/id12345"},
        {"https://example.org/unknown", kAndroid, false, "https://example.org/unknown"},
        {"https://play.google.com/store/apps/details?id=com.a.b", PromotPlatformType::Android_TapTap, false,
         "https://play.google.com/store/apps/details?id=com.a.b"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(PromotPlatForm::CheckTargetUrl(c.url, c.platform, c.web), c.expected);
    }
    // The id runs from the key to the end of the address, so further query parameters stay
    // attached to it.
    EXPECT_EQ(PromotPlatForm::GetTargetId("https://x/details?id=com.a.b&hl=en", kAndroid), "com.a.b&hl=en");
    EXPECT_EQ(PromotPlatForm::GetTargetId("x", PromotPlatformType::Android_TapTap), "");
    EXPECT_TRUE(Logged().Contains("Didn't find Android_TapTap url keys configure"));
}

TEST_F(PromotPlatformTest, OpenMarketPage_OpensTheWebFormOnTheDesktop) {
    // The market form goes in and the web form is what gets opened, so the rewrite happens inside
    // this call.
    EXPECT_TRUE(PromotPlatForm::OpenMarketPage("market://details?id=com.a.b"));
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://play.google.com/store/apps/details?id=com.a.b");
    EXPECT_FALSE(PromotPlatForm::OpenMarketPage(""));
    EXPECT_TRUE(Logged().Contains("Empty appOrPublisherUrl"));
}

TEST_F(PromotPlatformTest, IsInstalled_ByTheInstalledGamesSetting) {
    // The setting is a list of bare ids, compared with the whole id found in the game's address.
    engine::Settings::Set("promotion.installedGames", nlohmann::json::array({"com.have.it"}));
    PromotResponseBodyGameInfoAndResource game;
    game.url = "https://play.google.com/store/apps/details?id=com.have.it";
    EXPECT_TRUE(PromotPlatForm::IsInstalled(game));
    EXPECT_TRUE(Logged().Contains("com.have.it has Installed"));
    game.url = "https://play.google.com/store/apps/details?id=com.have.it&hl=en";
    // The id found here is "com.have.it&hl=en", which is not equal to the listed "com.have.it", so
    // the game counts as not installed.
    EXPECT_FALSE(PromotPlatForm::IsInstalled(game));
    // The key is present but nothing follows it; an empty id is logged and counts as not
    // installed.
    game.url = "https://play.google.com/store/apps/details?id=";
    EXPECT_FALSE(PromotPlatForm::IsInstalled(game));
    EXPECT_TRUE(Logged().Contains("Empty Bundle"));
}

}  // namespace
