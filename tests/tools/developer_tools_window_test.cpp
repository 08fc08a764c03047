// The developer tools scene's colour picker in a real window (SDL's offscreen driver without a
// display), worked with the mouse through the window's own event queue: a press on the hue bar and
// a drag up it moves the arrow and redraws the square for the new hue, a press and a drag on the
// square move its dot and pick the colour there, and the eyedropper, pressed and released over the
// panel, takes the colour of the drawn frame under the pointer.
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/application.h"
#include "engine/app/developer_console.h"
#include "engine/app/window/sdl_window_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "tests/support/scene_fixture.h"
#include "tools/authoring/color_slot.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Vector2;

class DeveloperToolsWindowTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        // llvmpipe takes every core otherwise, and tests run side by side.
        setenv("LP_NUM_THREADS", "2", 0);
        SceneFixture::SetUp();
        engine::AppOptions options;
        options.contentDir = testing_support::SourceDir() + "/content";
        options.seconds = 1;
        options.screenshot = "frame.png";  // a fixed frame step
        ASSERT_TRUE(window_.Open(options));
        LoadScene("DeveloperTools");
        Frames(3);
        GameObject* picker = GameObject::Find("Canvas/ColorPicker");
        ASSERT_NE(picker, nullptr);
        slot = picker->GetComponent<ColorSlot>();
        ASSERT_NE(slot, nullptr);
        // Red to start from: a hue shows only in a colour with saturation and brightness.
        Field("R")->SetText("255");
        Run("SetR");
        Frames(2);
        ASSERT_EQ(slot->colorValue(), (Color32{255, 0, 0, 255}));
    }
    void TearDown() override {
        world_.reset();
        window_.Close();
        SceneFixture::TearDown();
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(window_.PollEvents());
            world_->Step(window_.NextFrameSeconds());
            window_.Present();
        }
    }
    // A mouse event into the window's queue, at a point in pixels from the bottom left.
    static void Mouse(Uint32 type, Vector2 point, bool held) {
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(point.x), y = engine::Screen::height - static_cast<int>(point.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static engine::Rect ScreenRectOf(const std::string& path) {
        GameObject* object = GameObject::Find("Canvas/ColorPicker" + (path.empty() ? "" : "/" + path));
        EXPECT_NE(object, nullptr) << path;
        auto* rect = object ? dynamic_cast<engine::RectTransform*>(object->transform) : nullptr;
        return rect ? rect->ScreenRect() : engine::Rect();
    }
    static engine::InputField* Field(const std::string& name) {
        return GameObject::Find("Canvas/ColorPicker/" + name)->GetComponent<engine::InputField>();
    }
    static void Run(const std::string& operation) {
        const auto& entry = engine::World::Current().Extension<engine::DeveloperConsole>().Run("Canvas/ColorPicker", operation, "");
        EXPECT_TRUE(entry.ok) << entry.command;
    }
    // The drawn frame's pixel at a point from the bottom left.
    static Color32 PixelAt(const engine::Texture2D& frame, Vector2 point) {
        return frame.GetPixel(static_cast<int>(point.x), frame.Height() - 1 - static_cast<int>(point.y));
    }

    engine::SdlWindowBackend window_;
    ColorSlot* slot = nullptr;
};

::testing::AssertionResult Shows(Color32 actual, Color32 expected, int tolerance) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ") where (" << int(expected.r) << ", " << int(expected.g) << ", "
                                         << int(expected.b) << ") was expected";
}

TEST_F(DeveloperToolsWindowTest, HueArrow_FollowsADragUpTheBarAndTheSquareIsDrawnForTheNewHue) {
    // A point of the square by its right edge, below the dot (which sits at the top right corner):
    // the square's colour there for a hue.
    const engine::Rect square = ScreenRectOf("Square");
    const Vector2 edge{square.XMax() - 3, square.YMax() - 24};
    const int saturation = static_cast<int>(edge.x - square.x) * 100 / 255, brightness = static_cast<int>(edge.y - square.y) * 100 / 255;
    EXPECT_TRUE(Shows(PixelAt(*engine::ScreenCapture::CaptureScreenshotAsTexture(), edge),
                      slot->HSB2Color32(0, saturation, brightness), 6))
        << "the square is drawn for red";

    const engine::Rect bar = ScreenRectOf("HueBar");
    const Vector2 arrow = ScreenRectOf("HueBar/Arrow").Center();
    EXPECT_NEAR(arrow.y, bar.y, 1) << "hue 0: the arrow at the bar's foot";
    // Three quarters up the bar: a hue of 269.
    const Vector2 to{arrow.x, bar.y + bar.height * 0.75f};
    Mouse(SDL_MOUSEBUTTONDOWN, arrow, true);
    Frames();
    EXPECT_TRUE(slot->inChangeSlotFlag) << "the press on the bar starts the drag";
    for (int i = 1; i <= 8; ++i) {
        Mouse(SDL_MOUSEMOTION, arrow + (to - arrow) * (i / 8.0f), true);
        Frames();
        EXPECT_NEAR(ScreenRectOf("HueBar/Arrow").Center().y, arrow.y + (to.y - arrow.y) * (i / 8.0f), 1.5f)
            << "the arrow follows the pointer, step " << i;
    }
    Mouse(SDL_MOUSEBUTTONUP, to, false);
    Frames();
    EXPECT_FALSE(slot->inChangeSlotFlag) << "the release ends it";
    // The colour of hue 269 reads back as 268.
    EXPECT_NEAR(slot->h(), 268, 1);
    EXPECT_EQ(Field("H")->GetText(), std::to_string(slot->h()));
    const Color32 hue = slot->colorValue();
    EXPECT_TRUE(Shows(hue, slot->HSB2Color32(269, 100, 100), 1));

    Mouse(SDL_MOUSEMOTION, {arrow.x, bar.y + 10}, false);
    Frames(2);
    EXPECT_EQ(slot->colorValue(), hue) << "after the release the pointer moves the arrow no more";
    auto frame = engine::ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_TRUE(Shows(PixelAt(*frame, edge), slot->HSB2Color32(slot->h(), saturation, brightness), 6))
        << "the square is drawn for the new hue";
    EXPECT_TRUE(Shows(PixelAt(*frame, ScreenRectOf("Swatch").Center()), hue, 2)) << "the swatch shows it";
}

TEST_F(DeveloperToolsWindowTest, Square_APressPicksUnderTheDotAndADragToTheLeftEdgeGivesGrey) {
    const engine::Rect square = ScreenRectOf("Square");
    const Vector2 centre = square.Center();
    Mouse(SDL_MOUSEBUTTONDOWN, centre, true);
    Frames();
    EXPECT_NEAR(ScreenRectOf("Square/Dot").Center().x, centre.x, 1) << "the dot goes to the press";
    EXPECT_NEAR(slot->s(), 50, 1);
    EXPECT_NEAR(slot->v(), 50, 1);
    EXPECT_EQ(slot->h(), 0);
    for (int i = 1; i <= 6; ++i) {
        Mouse(SDL_MOUSEMOTION, centre + Vector2{-400.0f * i / 6, 0}, true);  // on past the square's edge
        Frames();
    }
    Mouse(SDL_MOUSEBUTTONUP, centre + Vector2{-400, 0}, false);
    Frames();
    EXPECT_NEAR(ScreenRectOf("Square/Dot").Center().x, square.x, 1) << "the dot stays on the square";
    const Color32 grey = slot->colorValue();
    EXPECT_EQ(slot->s(), 0);
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b) << "no saturation: a grey";
    EXPECT_NEAR(slot->v(), 50, 1);
    EXPECT_EQ(Field("H")->GetText(), "0");
}

TEST_F(DeveloperToolsWindowTest, Eyedropper_TakesTheDrawnColourWhereItIsReleased) {
    const engine::Rect panel = ScreenRectOf("");
    const Vector2 background{panel.x + 5, panel.Center().y};  // the panel's own fill, beside the square
    const Color32 fill = PixelAt(*engine::ScreenCapture::CaptureScreenshotAsTexture(), background);
    ASSERT_TRUE(Shows(fill, {0x20, 0x26, 0x32, 255}, 2)) << "the panel's colour under the pointer";

    const Vector2 dropper = ScreenRectOf("Eyedropper").Center();
    Mouse(SDL_MOUSEBUTTONDOWN, dropper, true);
    Frames();
    for (int i = 1; i <= 6; ++i) {
        Mouse(SDL_MOUSEMOTION, dropper + (background - dropper) * (i / 6.0f), true);
        Frames();
    }
    EXPECT_EQ(slot->colorValue(), (Color32{255, 0, 0, 255})) << "nothing is taken before the release";
    Mouse(SDL_MOUSEBUTTONUP, background, false);
    Frames();
    EXPECT_EQ(slot->colorValue(), (Color32{fill.r, fill.g, fill.b, 255})) << "the colour of the drawn frame";
    EXPECT_EQ(Field("R")->GetText(), std::to_string(fill.r));
    EXPECT_EQ(Field("G")->GetText(), std::to_string(fill.g));
    EXPECT_EQ(Field("B")->GetText(), std::to_string(fill.b));
    Frames();
    EXPECT_TRUE(Shows(PixelAt(*engine::ScreenCapture::CaptureScreenshotAsTexture(), ScreenRectOf("Swatch").Center()), fill, 2))
        << "the swatch, red before, shows the picked colour";
}

}  // namespace
