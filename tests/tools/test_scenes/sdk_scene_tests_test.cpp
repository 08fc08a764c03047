// The per-screen banner test and the facade's scene test: drop-down lists and buttons change the
// banner the simulated network shows, send numbered analytics events (named as typed), set the
// typed counter, freeze time and wipe the store.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/device/analytics_service.h"
#include "engine/device/simulated_ad_network.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "services/ads/sdk_manager.h"
#include "tests/support/field_typing.h"
#include "tests/support/scene_fixture.h"
#include "tests/tools/test_scenes/drop_down_taps.h"
#include "tools/test_scenes/sdk_bannar_test.h"
#include "tools/test_scenes/sdk_demo_scene.h"

namespace {

using Mediation = engine::AdMediation;

// Opens a test screen by name, works it through its lists, fields and buttons, and reads the
// outcome from the simulated ad network, the log and the analytics file. Opening a scene, tapping
// a button and settling a list step 1.2 s, which leaves time for banner reloads and scene changes
// before the next check. The demo scene's counter is static and outlives both the scene and the
// test. Tests that depend on it therefore set it, together with the analytics settings, before
// they open the scene.
class SdkSceneTest : public testing_support::SceneFixture {
protected:
    void Open(const std::string& scene) {
        // Set before loading, because the screen asks for a banner as it starts and needs the
        // network to have one.
        engine::SimulatedAdNetwork::Current().config.bannerFill = true;
        LoadScene(scene);
        StepSeconds(1.2);
    }
    // A missing button ends this helper but not the calling test. The click's own result is not
    // checked, so callers look at its effect.
    void Tap(const std::string& button) {
        auto* object = engine::GameObject::Find("Canvas/" + button);
        ASSERT_NE(object, nullptr) << button;
        engine::EventSystem::SimulateClick(object);
        StepSeconds(1.2);
    }
    engine::SimulatedAdNetwork& Network() { return engine::SimulatedAdNetwork::Current(); }
    testing_support::DropDownTaps lists{[this] { StepSeconds(1.2); }};
    testing_support::FieldTyping keys{[this] { Step(); }};
    // Gives null both for a missing object and for one without an input field, so callers assert
    // before using it.
    static engine::InputField* Field(const std::string& name) {
        auto* object = engine::GameObject::Find("Canvas/" + name);
        return object ? object->GetComponent<engine::InputField>() : nullptr;
    }
    // The analytics events written so far with their "Count:" value, in order.
    std::vector<std::pair<std::string, long long>> Events() const {
        // The file is read from its start on each call, so a later call returns the earlier events
        // again with the new ones at the end.
        std::vector<std::pair<std::string, long long>> events;
        std::ifstream in(engine::AnalyticsService::FilePath());
        for (std::string line; std::getline(in, line);) {
            // With exceptions turned off, a line that is not valid JSON comes back as a discarded
            // value and is skipped, as is a line without an event name.
            auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_discarded() || !event.contains("event")) continue;
            // -1 stands for an event without a count, such as one sent by something other than the
            // counter button. An event whose parameters hold "Count:" 3 gives 3.
            long long value = -1;
            if (auto count = event.find("parameters"); count != event.end() && count->contains("Count:"))
                value = (*count)["Count:"].get<long long>();
            events.emplace_back(event["event"].get<std::string>(), value);
        }
        return events;
    }
};

TEST_F(SdkSceneTest, BannerTestListsChangeTheShownBanner) {
    using testing_support::DropDownTaps;
    Open("SDKBannarTest");
    ASSERT_TRUE(Network().BannerVisible());
    EXPECT_EQ(Network().ShownBannerPosition(), Mediation::BannerPosition::Bottom);
    ASSERT_NE(DropDownTaps::List("Position"), nullptr);
    EXPECT_EQ(DropDownTaps::List("Position")->itemList, (std::vector<std::string>{"TOP", "BOTTOM"}));
    EXPECT_EQ(DropDownTaps::List("Position")->Value(), "BOTTOM");
    EXPECT_EQ(DropDownTaps::List("Size")->Value(), "SmartBanner");
    EXPECT_EQ(DropDownTaps::List("Option")->Value(), "None");

    // No tap beside the list is needed before the next pick: the Position list folds itself here,
    // unlike the Platform list of the promotion scene.
    lists.Pick("Position", "TOP");
    EXPECT_EQ(Network().ShownBannerPosition(), Mediation::BannerPosition::Top);
    EXPECT_TRUE(DropDownTaps::List("Position")->foldFlag) << "the pick is selected again, which closes the list";
    EXPECT_EQ(DropDownTaps::List("Position")->selectValue->text(), "TOP");
    lists.Pick("Size", "Banner");
    EXPECT_EQ(Network().ShownBannerSize(), Mediation::BannerSize::Banner);
    // Picking an option closes the banner and loads it again, so a visible banner afterwards means
    // that the reload went through.
    lists.Pick("Option", "ForcePromotBanner");
    EXPECT_TRUE(Logged().Contains("AddSpecialPromotBannerOption ForcePromotBanner"));
    EXPECT_TRUE(Network().BannerVisible()) << "closed and loaded again; nothing promoted is ready";
    Tap("Closebanner");
    EXPECT_FALSE(Network().BannerVisible());
    Tap("Showbanner");
    EXPECT_TRUE(Network().BannerVisible());

    // A list text that names no position is refused by the list; the banner still reloads.
    auto* test = engine::GameObject::Find("SDKBannarTest")->GetComponent<SDKBannarTest>();
    DropDownItem* odd = DropDownTaps::List("Size");
    // The Size list is refilled with one text that is neither TOP nor BOTTOM and handed straight
    // to the position handler, which takes its value from whichever list it is given.
    odd->Init(std::vector<std::string>{"Middle"}, "Middle");
    // The banner is closed first, so that seeing one afterwards can only come from the handler's
    // reload.
    Tap("Closebanner");
    test->ChangeLayoutPosition(odd);
    EXPECT_TRUE(Logged().Contains("Parse Value(Middle) to  EnumType(AdBannerPosition) Exception :"));
    StepSeconds(1.2);
    EXPECT_TRUE(Network().BannerVisible()) << "reloaded";
    EXPECT_EQ(Network().ShownBannerPosition(), Mediation::BannerPosition::Top) << "kept";
}

TEST_F(SdkSceneTest, DemoSceneCountsAnalyticsEventsAcrossScenesAndAsksForInterstitials) {
    // The counter's value on entry decides which interstitial is asked for, so it has to be 0
    // before the scene opens.
    SDKDemoScene::count = 0;
    engine::Settings::Set("analytics.settleSeconds", 0);  // no hold-back at start-up here
    Open("SDKDemoScene");
    EXPECT_TRUE(Logged().Contains("ad type :" + SDKManager::TypeName(SDKManager::InterstitialAdsType::InterstitialAd)))
        << "entering the game scene with count 0 asks for a network interstitial";
    // Three taps send 1, 2 and 3. The tap after the reload must send 4, which shows that the
    // counter survives the scene change.
    for (int i = 0; i < 3; ++i) Tap("Testanalytics");
    Tap("Reload(interstitial)");
    Tap("Testanalytics");
    std::vector<long long> levelUps;
    bool changeScene = false;
    // Only the counter's own events are compared in order. The scene change is looked for by a
    // part of its name, wherever it stands among the others.
    for (const auto& [name, value] : Events()) {
        if (name == "Level_Up") levelUps.push_back(value);
        changeScene = changeScene || name.find("Change") != std::string::npos;
    }
    EXPECT_EQ(levelUps, (std::vector<long long>{1, 2, 3, 4})) << "the counter goes on in the reloaded scene";
    EXPECT_TRUE(changeScene);

    Tap("Counterto1");
    // Clearing the log here makes sure that the line found below comes from this reload and not
    // from an earlier entry.
    Logged().Clear();
    Tap("Reload(interstitial)");
    EXPECT_TRUE(Logged().Contains("ad type :" + SDKManager::TypeName(SDKManager::InterstitialAdsType::InterstitialHouseAd)))
        << "count 1 asks for the house interstitial";

    Tap("Freezetime");
    EXPECT_EQ(engine::Time::timeScale, 0);
    // This button is tapped while the time scale is 0, so the screen has to keep taking clicks
    // with game time frozen.
    Tap("Normaltime");
    EXPECT_EQ(engine::Time::timeScale, 1);

    // Stores a key of the test's own, so that its absence afterwards proves the wipe.
    engine::Prefs::SetInt("Probe", 3);
    Tap("Deletepreferences");
    EXPECT_FALSE(engine::Prefs::HasKey("Probe"));
}

TEST_F(SdkSceneTest, DemoSceneTakesTheTypedEventNameLevelIdAndCounter) {
    // Left over from another test, the static counter would show up in the field and shift the
    // numbers below.
    SDKDemoScene::count = 0;
    engine::Settings::Set("analytics.settleSeconds", 0);
    Open("SDKDemoScene");
    auto* level = Field("Level");
    auto* counter = Field("Count");
    ASSERT_TRUE(level && counter);
    EXPECT_EQ(level->GetText(), "Level Up");
    EXPECT_EQ(counter->GetText(), "0") << "the counter field shows the counter";

    // The space becomes an underscore in the event name, and the counter is raised before sending:
    // from 0, the first event carries 1.
    ASSERT_TRUE(keys.TypeInto(engine::GameObject::Find("Canvas/Level"), "Boss Fight"));
    Tap("Testanalytics");
    // Taking the last element of an empty vector is undefined, so an empty list has to stop the
    // test here.
    ASSERT_FALSE(Events().empty());
    EXPECT_EQ(Events().back(), (std::pair<std::string, long long>{"Boss_Fight", 1})) << "the typed event name is sent";
    EXPECT_EQ(counter->GetText(), "1") << "the field follows the counter";

    // Enter also ends the typing, and that is the moment the text is taken over as the counter.
    // From 41 the next event carries 42.
    ASSERT_TRUE(keys.Enter(engine::GameObject::Find("Canvas/Count"), "41"));
    EXPECT_EQ(SDKDemoScene::count, 41) << "the end of typing a number sets the counter";
    Tap("Testanalytics");
    EXPECT_EQ(Events().back().second, 42);
    EXPECT_EQ(counter->GetText(), "42");
    // A number with a trailing letter, an empty text and a number beyond the 32-bit limit of
    // 2147483647. After each one the counter stays at 42 and the field is written back to it.
    for (const char* typed : {"4x", "", "99999999999"}) {
        ASSERT_TRUE(keys.Enter(engine::GameObject::Find("Canvas/Count"), typed));
        EXPECT_EQ(SDKDemoScene::count, 42) << "'" << typed << "' is no counter";
        EXPECT_EQ(counter->GetText(), "42") << "the field goes back to the counter after '" << typed << "'";
    }

    // The same field serves as event name and as level id. Here the id is looked for in the log,
    // which is cleared first so that older lines cannot match.
    ASSERT_TRUE(keys.TypeInto(engine::GameObject::Find("Canvas/Level"), "level_7"));
    Logged().Clear();
    Tap("Levelcomplete");
    EXPECT_TRUE(Logged().Contains("now Ids ("));
    EXPECT_TRUE(Logged().Contains("level_7")) << "the typed level id is completed";
}

}  // namespace
