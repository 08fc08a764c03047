// The promotion test scene: its drop-down lists, text fields and buttons reach the promotion client
// and the loopback promotion server (platform, application id, a typed new id), the banner under
// test (size, position) and the more-games page's wait, and the typed mail link opens only a plain
// address.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/device/simulated_ad_network.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/device/url_opener.h"
#include "services/promotion/manager/lumora_managers.h"
#include "tests/support/field_typing.h"
#include "tests/support/https_test_server.h"
#include "tests/tools/test_scenes/drop_down_taps.h"
#include "tests/support/promotion_test_server.h"
#include "tests/support/scene_fixture.h"
#include "tools/test_scenes/lumora_demo.h"

namespace {

// Loads the demo scene against a loopback server and waits out its start-up traffic, so that a
// test begins with an idle client and a request log that has stopped growing. Tests then act
// through canvas objects found by name and step the scene, which carries requests out and replies
// back. Results are read from the server's log, the simulated ad network, the shown texts and the
// last opened link. The log is cumulative for the life of the fixture, so a check for new requests
// has to remember how long it was beforehand.
class LumoraDemoTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The scene sends its first requests while it starts, so the server has to be in the
        // settings, and banner fill switched on, before the scene is loaded.
        server.UseInSettings();
        engine::SimulatedAdNetwork::Current().config.bannerFill = true;
        LoadScene("LumoraDemo");
        demo = engine::GameObject::Find("LumoraDemo")->GetComponent<LumoraDemo>();
        // The first flag request is awaited before the wait for quiet: a client that has sent
        // nothing yet has nothing in flight either and would pass for settled at once.
        ASSERT_TRUE(PumpUntilRequests(kFlag, 1));
        PumpFor(1.1);
        ASSERT_TRUE(PumpUntilQuiet()) << "the start-up requests (flag, start, list, first page) settle";
    }
    // `count` is the total logged for the path since the server started, not the number of
    // requests since this call. The log is read anew at each check.
    bool PumpUntilRequests(const std::string& path, size_t count) {
        return testing_support::PumpUntil([&] { return server.RequestsTo(path).size() >= count; }, [this] { Step(); });
    }
    // Steps until the client has nothing on the wire: each request was answered and its reply handled
    // (a chain's next request goes out in the frame its predecessor's reply is read), so the server's
    // log holds everything sent so far. A pick made while the first page was still under way would
    // stop it, leave the single-request mark set and so ask for the flag twice.
    bool PumpUntilQuiet() {
        // An idle client also meets this condition before a request has gone out, so callers first
        // step long enough for the request to start.
        return testing_support::PumpUntil([] { return engine::HttpClient::Current().InFlight() == 0; }, [this] { Step(); });
    }
    // Picks `item` in the list `name` and lets the requests it starts settle; returns the flag request
    // bodies the server logged after the pick.
    std::vector<std::string> FlagBodiesAfterPick(const std::string& name, const std::string& item) {
        // The log's length before the pick marks where the new entries begin. With one flag
        // request logged earlier, the copy below starts at index 1 and returns just what the pick
        // caused.
        const size_t before = server.RequestsTo(kFlag).size();
        // Pick pumps 0.6 s after the item is tapped, so a request it causes is under way before
        // the wait for quiet begins.
        lists.Pick(name, item);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does
        // not compile in a function that returns one.
        EXPECT_TRUE(PumpUntilQuiet()) << "the requests after picking " << item << " settle";
        std::vector<std::string> bodies;
        const auto logged = server.RequestsTo(kFlag);
        for (size_t i = before; i < logged.size(); ++i) bodies.push_back(logged[i].body);
        return bodies;
    }
    // Turns seconds into frames at 60 a second, rounded to the nearest: 1.1 gives 66 frames and
    // 0.6 gives 36. The wait on the client before each step gives the loopback exchange, which
    // runs outside the scene's clock, a chance to move along with the frames.
    void PumpFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            engine::HttpClient::Current().WaitForActivity(2);
            Step();
        }
    }
    // A missing button fails the test but leaves just this helper; the test body carries on after
    // the call. The result of the click is not checked, so callers verify its effect.
    void Tap(const std::string& button) {
        auto* object = engine::GameObject::Find("Canvas/" + button);
        ASSERT_NE(object, nullptr) << button;
        engine::EventSystem::SimulateClick(object);
        Step(2);
    }
    void Press(const std::string& key) { keys.Press(key); }
    // Taps into the field, erases what it holds and types the text, as a player would.
    void TypeInto(const std::string& field, const std::string& text) {
        ASSERT_TRUE(keys.TypeInto(engine::GameObject::Find("Canvas/" + field), text)) << field;
    }
    // Searches the whole log for the path, not just the newest entry, and compares the body as
    // exact text, so key order and spacing count.
    bool PumpUntilBody(const std::string& path, const std::string& body) {
        auto sent = [&] {
            for (const auto& request : server.RequestsTo(path))
                if (request.body == body) return true;
            return false;
        };
        return testing_support::PumpUntil(sent, [this] { Step(); });
    }
    // The named object must exist and carry a text component; neither is checked here.
    std::string Shown(const std::string& line) {
        return engine::GameObject::Find("Canvas/" + line)->GetComponent<engine::Text>()->GetText();
    }

    static constexpr const char* kFlag = "/game/promote/enable";
    testing_support::FieldTyping keys{[this] { Step(); }};
    // Pick settles twice, once after opening and once after the item, so a pick takes 72 frames,
    // or 1.2 s of scene time.
    testing_support::DropDownTaps lists{[this] { PumpFor(0.6); }};
    testing_support::PromotionTestServer server{"0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210"};
    LumoraDemo* demo = nullptr;
};

TEST_F(LumoraDemoTest, PlatformAndApplicationIdListsReachTheServer) {
    using testing_support::DropDownTaps;
    ASSERT_NE(DropDownTaps::List("Platform"), nullptr);
    EXPECT_EQ(DropDownTaps::List("Platform")->itemList, (std::vector<std::string>{"Unknown", "Android", "IOS", "Android_TapTap"}));
    EXPECT_EQ(DropDownTaps::List("Platform")->Value(), "Android");
    EXPECT_EQ(DropDownTaps::List("Bundle")->Value(), "com.orbix.missions");
    // A pick leads to exactly one flag request. The number sent is not the index in the list: IOS
    // stands at index 2 and goes out as 1, and Android, at index 1, goes out as 0 in the next
    // test.
    EXPECT_EQ(FlagBodiesAfterPick("Platform", "IOS"), (std::vector<std::string>{R"({"bundle":"com.orbix.missions","platform":"1"})"}));
    EXPECT_EQ(DropDownTaps::List("Platform")->selectValue->text(), "IOS") << "the face shows the pick";
    EXPECT_FALSE(DropDownTaps::List("Platform")->foldFlag) << "the list stays open after a pick";
    // The list has to be folded again before it can be used in another Pick, which asserts that it
    // starts closed.
    lists.TapBeside();
    EXPECT_TRUE(DropDownTaps::List("Platform")->foldFlag) << "a tap beside it closes it";

    // The platform picked above is still sent as 1: changing one list keeps the other's choice.
    EXPECT_EQ(FlagBodiesAfterPick("Bundle", "com.makers.missions"),
              (std::vector<std::string>{R"({"bundle":"com.makers.missions","platform":"1"})"}));
    lists.TapBeside();

    Tap("AddApplicationId");
    EXPECT_EQ(DropDownTaps::List("Bundle")->itemList.size(), 3u) << "an empty field adds nothing";
    TypeInto("NewBundle", "com.makers.cranes");
    Tap("AddApplicationId");
    // Two taps must make one new entry, so the list grows from three ids to four and not to five.
    Tap("AddApplicationId");
    EXPECT_EQ(DropDownTaps::List("Bundle")->itemList,
              (std::vector<std::string>{"com.orbix.missions", "com.makers.missions", "com.makers.parking", "com.makers.cranes"}))
        << "the typed id is added once";
    EXPECT_EQ(DropDownTaps::List("Bundle")->Value(), "com.makers.missions") << "the selection stays";

    // The starting value is read instead of assumed. The toggle must agree with the manager first,
    // and a tap must then turn the manager's value over.
    const bool culled = Lumora::LumoraManagers::Instance()->cullInstalledGames();
    EXPECT_EQ(engine::GameObject::Find("Canvas/CullInstalled")->GetComponent<engine::Toggle>()->IsOn(), culled);
    Tap("CullInstalled");
    EXPECT_NE(Lumora::LumoraManagers::Instance()->cullInstalledGames(), culled);
}

TEST_F(LumoraDemoTest, ATypedApplicationIdIsAddedOnReturnAndReachesTheServerWhenPicked) {
    auto* field = engine::GameObject::Find("Canvas/NewBundle")->GetComponent<engine::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(engine::GameObject::Find("Canvas/NewBundle/Placeholder")->GetComponent<engine::Text>()->Enabled());
    TypeInto("NewBundle", "com.makers.truks");
    // Two deletions turn com.makers.truks into com.makers.tru, and the cks fed in below makes it
    // com.makers.trucks. The characters go in directly because TypeInto would erase the field
    // first.
    Press("Backspace");
    Press("Backspace");
    engine::Input::AddInputString("cks");
    Step();
    // The id is 17 characters long. Cutting the shown text there keeps anything displayed after it
    // out of the comparison.
    EXPECT_EQ(Shown("NewBundle/Text").substr(0, 17), "com.makers.trucks") << "the field shows what was typed";
    Press("Return");
    EXPECT_FALSE(field->IsFocused()) << "Return lets go of the field";
    using testing_support::DropDownTaps;
    EXPECT_EQ(DropDownTaps::List("Bundle")->itemList.back(), "com.makers.trucks") << "Return added the id";
    lists.Pick("Bundle", "com.makers.trucks");
    // Platform 0 is the list's starting choice, Android, which this test leaves alone.
    EXPECT_TRUE(PumpUntilBody(kFlag, R"({"bundle":"com.makers.trucks","platform":"0"})"))
        << "the typed id reaches the promotion server";
}

TEST_F(LumoraDemoTest, BannerListsReloadTheBannerAndTheMoreGamesPageWaits) {
    using Mediation = engine::AdMediation;
    auto& network = engine::SimulatedAdNetwork::Current();
    ASSERT_TRUE(network.BannerVisible()) << "nothing promoted is ready: the network banner stands in";
    EXPECT_EQ(network.ShownBannerPosition(), Mediation::BannerPosition::Bottom);
    lists.Pick("BannerPosition", "TOP");
    // The banner gets 60 more frames to reload after the list has settled.
    PumpFor(1);
    EXPECT_EQ(network.ShownBannerPosition(), Mediation::BannerPosition::Top);
    lists.TapBeside();
    lists.Pick("BannerType", "Banner");
    PumpFor(1);
    EXPECT_EQ(network.ShownBannerSize(), Mediation::BannerSize::Banner);
    lists.TapBeside();
    // Hiding has to take effect within the two frames that Tap steps, while showing is given a
    // further second to load a banner.
    Tap("Hidebanner");
    EXPECT_FALSE(network.BannerVisible());
    Tap("Showbanner");
    PumpFor(1);
    EXPECT_TRUE(network.BannerVisible());

    Tap("Moregames:show");
    EXPECT_TRUE(Logged().Contains("MoreGamesList_InitWithCheckTimeout"));
    EXPECT_TRUE(Logged().Contains("MoreGameList_ShowAndCheck,  forceTimeOutFalse"));
    // 630 frames, a little over the page's wait; the tip is set once that wait has failed.
    PumpFor(10.5);  // nothing promoted: the page's wait runs out
    EXPECT_EQ(Shown("Tip"), "Show MoreGameList With forceTimeOut:False Fail");
}

TEST_F(LumoraDemoTest, TypedMailOpensOnlyAPlainAddress) {
    auto* head = engine::GameObject::Find("Canvas/MailHead");
    ASSERT_TRUE(head && head->GetComponent<engine::InputField>());
    EXPECT_EQ(head->GetComponent<engine::InputField>()->GetText(), "mailto:");
    TypeInto("MailAddress", "games@example.com");
    Tap("Sendmail");
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "mailto:games@example.com");
    EXPECT_TRUE(Logged().Contains("SendEmail:mailto:games@example.com --> Time "));
    // A second, different address shows that Return itself opened a link, since the last opened
    // one would otherwise still be the first.
    TypeInto("MailAddress", "team@example.org");
    Press("Return");
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "mailto:team@example.org") << "Return in the address sends it";

    struct Case {
        const char* head;
        const char* address;
    };
    // A refused link leaves the last opened one as it was, and none of these cases could produce
    // the team address. They cover an added query, a second @, another scheme, a domain without a
    // dot and an empty name before the @.
    for (const Case& c : {Case{"mailto:", "games@example.com?subject=x"}, Case{"mailto:", "a@b@example.com"},
                          Case{"https://", "example.com"}, Case{"mailto:", "games@example"}, Case{"mailto:", "@example.com"}}) {
        TypeInto("MailHead", c.head);
        TypeInto("MailAddress", c.address);
        Tap("Sendmail");
        EXPECT_EQ(engine::UrlOpener::LastOpened(), "mailto:team@example.org") << c.head << c.address << " was opened";
    }
    // The plus sign is percent-encoded as %2B, while the dots and the @ stay as they are.
    EXPECT_EQ(LumoraDemo::SafeMailLink("mailto:", "first.last+tag@mail.example.com"), "mailto:first.last%2Btag@mail.example.com");
}

}  // namespace
