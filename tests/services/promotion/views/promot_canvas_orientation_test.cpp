// Orientation layouts of the promotion views: the canvas follows a window turned to portrait and
// back, the state objects and the change event, the watch switch, the device settings asked for,
// and the orientation settings' own rules.
#include "services/promotion/views/promot_canvas_orientation.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using namespace Lumora;
using engine::ScreenOrientation;

// The tests read the outcome from the scaler's reference resolution, from which of the two state
// objects is active, and from `changes`, the number of change events heard. Make sets the
// pointers, so it has to run before they are read; without a scaler, `scaler` stays null.
class PromotCanvasOrientationTest : public testing_support::UIFixture {
protected:
    void TearDown() override {
        // DeviceScreen is used through static members, so what one test sets there does not end
        // with its scene and has to be reset by itself.
        engine::DeviceScreen::Reset();
        UIFixture::TearDown();
    }
    // A 1920x1080 canvas with a portrait and a landscape object and the component on a child.
    PromotCanvasOrientation* Make(bool withScaler = true) {
        engine::Canvas* canvas = MakeCanvas();
        if (withScaler) {
            scaler = canvas->gameObject->AddComponent<engine::CanvasScaler>();
            scaler->referenceResolution = {1920, 1080};
        }
        portrait = MakeRect("Portrait", canvas->transform, {}, {10, 10})->gameObject;
        landscape = MakeRect("Landscape", canvas->transform, {}, {10, 10})->gameObject;
        auto* holder = MakeRect("Layouts", canvas->transform, {}, {10, 10})->gameObject;
        // The holder is inactive while the component is added and filled in. Enabling already does
        // a first match, so the state objects and the listener must be in place before the holder
        // is switched on.
        holder->SetActive(false);
        auto* layouts = holder->AddComponent<PromotCanvasOrientation>();
        layouts->portraitStateItems = {portrait};
        layouts->landscapeStateItems = {landscape};
        layouts->_canvasOrientationChangeEvent.AddListener([this] { ++changes; });
        holder->SetActive(true);
        return layouts;
    }
    engine::CanvasScaler* scaler = nullptr;
    engine::GameObject* portrait = nullptr;
    engine::GameObject* landscape = nullptr;
    int changes = 0;
};

TEST_F(PromotCanvasOrientationTest, WindowTurnedToPortrait_TheCanvasFollowsAfterTheWatchDelay) {
    PromotCanvasOrientation* layouts = Make();
    Step(3);
    EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1920, 1080}));
    EXPECT_TRUE(landscape->ActiveSelf());
    EXPECT_FALSE(portrait->ActiveSelf());
    // A match that finds the canvas and the window already agreeing raises no event.
    EXPECT_EQ(changes, 0);

    engine::Screen::SetSize(720, 1280);
    StepSeconds(0.5);
    EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1920, 1080}));  // the watch starts after 1 s
    // Now 1.1 s have passed since the window turned, which is past the delay. The new reference
    // resolution is the old one with its sides swapped.
    StepSeconds(0.6);
    EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1080, 1920}));
    EXPECT_TRUE(portrait->ActiveSelf());
    EXPECT_FALSE(landscape->ActiveSelf());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(layouts->canvasOrientation(), ScreenOrientation::Portrait);

    engine::Screen::SetSize(1280, 720);
    // The delay applies only to the start of the watch: once it runs, four frames are enough to
    // turn the canvas back.
    Step(4);
    EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1920, 1080}));
    EXPECT_TRUE(landscape->ActiveSelf());
    EXPECT_EQ(changes, 2);
}

TEST_F(PromotCanvasOrientationTest, WatchOff_MatchesOnlyWhenEnabled) {
    engine::Screen::SetSize(720, 1280);
    PromotCanvasOrientation* layouts = Make();
    layouts->detectCanvasOrientation = false;
    Step(3);
    EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1080, 1920}));  // matched at enabling
    engine::Screen::SetSize(1280, 720);
    // Two seconds are well past the 1 s delay, so an unchanged canvas means that the watch is off
    // and not merely late.
    StepSeconds(2);
    EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1080, 1920}));
    // Off and on again is a new enabling, which matches the canvas even though the watch is off.
    layouts->gameObject->SetActive(false);
    layouts->gameObject->SetActive(true);
    Step(3);
    EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1920, 1080}));
}

TEST_F(PromotCanvasOrientationTest, WithoutAScaler_TheStateObjectsFollowTheScreen) {
    Make(false);
    engine::Screen::SetSize(720, 1280);
    Step();
    EXPECT_TRUE(portrait->ActiveSelf());
    EXPECT_FALSE(landscape->ActiveSelf());
    // The state objects have switched, but with no scaler there is no canvas resolution to turn,
    // and the event is not raised.
    EXPECT_EQ(changes, 0);
}

TEST_F(PromotCanvasOrientationTest, DeviceSettings_AskedWhenEnabledAndRestoredWhenDisabled) {
    std::vector<ScreenOrientation> asked;
    engine::DeviceScreen::SetListener([&](ScreenOrientation o) { asked.push_back(o); });
    engine::Screen::SetSize(720, 1280);
    PromotCanvasOrientation* layouts = Make();
    // Disabled before the settings are filled in, and the record cleared, so that `asked` holds
    // only the requests made by the next enabling.
    layouts->gameObject->SetActive(false);
    asked.clear();
    layouts->setDeviceOrientation = true;
    // Auto rotation that allows only landscape, while the screen is portrait: forced to landscape
    // left for a moment, then auto rotation again.
    layouts->targetScreenOrientation.autorotateToLandscapeLeft = true;
    layouts->targetScreenOrientation.autorotateToLandscapeRight = true;
    // What disabling goes back to: a fixed portrait, with the turn to portrait allowed.
    layouts->oldScreenOrientation.orientation = ScreenOrientation::Portrait;
    layouts->oldScreenOrientation.autorotateToPortrait = true;
    layouts->gameObject->SetActive(true);
    EXPECT_EQ(asked, (std::vector<ScreenOrientation>{ScreenOrientation::AutoRotation, ScreenOrientation::LandscapeLeft,
                                                     ScreenOrientation::AutoRotation}));
    EXPECT_FALSE(engine::DeviceScreen::autorotateToPortrait);
    EXPECT_TRUE(engine::DeviceScreen::autorotateToLandscapeRight);
    asked.clear();
    layouts->gameObject->SetActive(false);
    EXPECT_TRUE(asked.empty());  // portrait asked while the screen is portrait: nothing to turn
    // The turn flags are written back even though no orientation request was sent.
    EXPECT_TRUE(engine::DeviceScreen::autorotateToPortrait);
    EXPECT_FALSE(engine::DeviceScreen::autorotateToLandscapeLeft);
}

TEST(ScreenOrientationConfigTest, ClampAvailabilityAndText) {
    using O = ScreenOrientation;
    // The two landscape turns fold into LandscapeLeft and the two portrait turns into Portrait,
    // while AutoRotation passes through unchanged.
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenOrientationType(O::LandscapeRight), O::LandscapeLeft);
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenOrientationType(O::PortraitUpsideDown), O::Portrait);
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenOrientationType(O::AutoRotation), O::AutoRotation);
    ScreenOrientationConfig config;
    config.tempName = "Game";
    config.orientation = O::LandscapeLeft;
    config.autorotateToLandscapeRight = true;
    struct Case {
        O target;
        bool available;
    };
    // With the orientation fixed at LandscapeLeft, either landscape is available and either
    // portrait is not: the direction counts, not the exact turn.
    for (Case c : {Case{O::LandscapeRight, true}, Case{O::LandscapeLeft, true}, Case{O::Portrait, false},
                   Case{O::PortraitUpsideDown, false}})
        EXPECT_EQ(config.IsAvailableOrientation(c.target), c.available) << engine::ScreenOrientationName(c.target);
    // Under auto rotation the turn flags decide. Only landscape right is set, so portrait is
    // refused, while Unknown is still accepted.
    config.orientation = O::AutoRotation;
    EXPECT_FALSE(config.IsAvailableOrientation(O::Portrait));  // no portrait turn allowed
    EXPECT_TRUE(config.IsAvailableOrientation(O::Unknown));
    // The flags print in a fixed order in which landscape right, the only one set here, comes
    // second.
    EXPECT_EQ(config.ToString(), "Game Config AutoRotation:False,True,False,False");
}

}  // namespace
