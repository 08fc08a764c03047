// The window's renderer, drawn for real (SDL's offscreen driver when there is no display) and read
// back: a coloured cube in front of a camera, texts with colour runs, what cameras leave out,
// render textures shown in the interface, canvas-group fades, radial fills, labels that follow
// their element's scale, rotation and fade, rotated needles, the sun's shadows and what switches
// them off, the overlay over everything,
// developer windows, captures at the end of a frame, gradients and pictures as sampled, an opaque
// interface hiding the cameras beneath it, frames drawn into a buffer of their own, and the sky at
// every pixel as its gradient, sun, material and fog make it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/window/sdl_window_backend.h"
#include "engine/assets/texture.h"
#include "engine/core/reflection.h"
#include "engine/core/settings.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gui.h"
#include "engine/render/image_conversion.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ray.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_capture.h"
#include "engine/render/static_mesh_combiner.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/overlay.h"
#include "engine/ui/raw_image.h"
#include "engine/assets/sprite.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Takes a picture of the whole frame at the end of every frame, as game code does.
class FrameGrabber : public Behaviour {
    ENGINE_COMPONENT(FrameGrabber, Behaviour)
public:
    std::unique_ptr<Texture2D> last;
    void Start() override { StartCoroutine(Grab()); }
    Routine Grab() {
        while (true) {
            co_await WaitForEndOfFrame{};
            last = ScreenCapture::CaptureScreenshotAsTexture();
        }
    }
};
ENGINE_REGISTER(FrameGrabber)
void FrameGrabber::Reflect(TypeBuilder<FrameGrabber>&) {}

// Immediate-mode drawing from OnGUI: a full-screen fill and a developer label.
class GuiPainter : public Behaviour {
    ENGINE_COMPONENT(GuiPainter, Behaviour)
public:
    Color fill = Color::Clear();
    std::string label;
    void OnGUI() override {
        if (fill.a > 0) Overlay::FillScreen(fill);
        if (!label.empty()) Gui::Label(Rect(20, 20, 300, 40), label);
    }
};
ENGINE_REGISTER(GuiPainter)
void GuiPainter::Reflect(TypeBuilder<GuiPainter>&) {}

const Color kBackground{0.1f, 0.1f, 0.3f, 1};

class WindowRenderTest : public testing_support::UIFixture {
protected:
    void SetUp() override {
        // llvmpipe takes every core otherwise, and tests run side by side.
        setenv("LP_NUM_THREADS", "2", 0);
        UIFixture::SetUp();
        AppOptions options;
        options.contentDir = testing_support::SourceDir() + "/content";
        options.seconds = 1;
        options.screenshot = "frame.png";
        ASSERT_TRUE(window_.Open(options));
        camera_ = MakeCamera("Main Camera", {0, 0, -5}, kBackground);
        camera_->gameObject->SetTag("MainCamera");
    }
    void TearDown() override {
        world_.reset();
        window_.Close();
        UIFixture::TearDown();
    }

    void Frames(int count = 2) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(window_.PollEvents());
            world_->Step(window_.NextFrameSeconds());
            window_.Present();
        }
    }
    // The last frame, rows from the top.
    std::unique_ptr<Texture2D> Shot() { return ScreenCapture::CaptureScreenshotAsTexture(); }

    Camera* MakeCamera(const std::string& name, Vector3 position, Color background) {
        GameObject* object = Create(name);
        object->transform->SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        return camera;
    }
    MeshRenderer* MakeShape(const std::string& name, const char* shape, Vector3 position, Color color,
                            const char* shader = "Unlit") {
        GameObject* object = Create(name);
        object->transform->SetPosition(position);
        object->AddComponent<MeshFilter>()->builtin = shape;
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->GetMaterial()->SetShader(shader);
        renderer->GetMaterial()->SetMainColor(color);
        return renderer;
    }
    Text* MakeText(Transform* parent, const std::string& text, Vector2 position, Vector2 size, int fontSize) {
        auto* label = MakeRect("Label", parent, position, size)->gameObject->AddComponent<Text>();
        label->text = text;
        label->fontSize = fontSize;
        label->alignment = TextAnchor::MiddleCenter;
        return label;
    }

    // Pixels of `shot` in the box (from the top left) whose colour passes `test`.
    template <typename Test>
    static int Count(const Texture2D& shot, Rect box, Test test) {
        int count = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.YMax()); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.XMax()); ++x)
                if (test(shot.GetPixel(x, y))) ++count;
        return count;
    }
    static bool Near(Color32 a, Color32 b, int tolerance = 3) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    SdlWindowBackend window_;
    Camera* camera_ = nullptr;
};

TEST_F(WindowRenderTest, CubeInFrontOfTheCameraAndATextShowInTheScreenshot) {
    MakeShape("Cube", "Cube", {0, 0, 0}, Color::Red(), "Standard");
    Create("Sun")->AddComponent<Light>();  // shines along +z, onto the cube's face
    Canvas* canvas = MakeCanvas();
    MakeText(canvas->transform, "HELLO <color=#00FF00>GREEN</color>", {0, 250}, {800, 120}, 64);
    Frames();

    std::string file = testing_support::MakeTempDir("missions-shot") + "/shot.png";
    ASSERT_TRUE(window_.SaveScreenshot(file));
    auto shot = ImageConversion::LoadFile(file);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);
    // The lit red face fills the middle; the background shows beside it.
    Color32 middle = shot->GetPixel(640, 360);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 90);
    EXPECT_LT(middle.b, 90);
    EXPECT_TRUE(Near(shot->GetPixel(100, 600), Color32::From(kBackground)));
    // The cube's face is 1 unit at 4.5 in front of a 60 degree camera: 720 / (2 x 4.5 x tan 30)
    // = 139 pixels wide.
    int redRow = Count(*shot, Rect(0, 360, 1280, 1), [](Color32 c) { return c.r > 200 && c.g < 90; });
    EXPECT_NEAR(redRow, 139, 4);
    // The text: white and green glyph pixels in its box, nothing of it outside.
    Rect textBox(240, 50, 800, 120);
    EXPECT_GT(Count(*shot, textBox, [](Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; }), 300);
    EXPECT_GT(Count(*shot, textBox, [](Color32 c) { return c.g > 200 && c.r < 60 && c.b < 60; }), 300);
    EXPECT_EQ(Count(*shot, Rect(240, 180, 800, 60), [](Color32 c) { return c.r > 220 && c.g > 220; }), 0);
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(file).parent_path(), error);
}

TEST_F(WindowRenderTest, RenderersLeftOutByMaskDistanceOrSwitchStayUnseen) {
    MeshRenderer* cube = MakeShape("Cube", "Cube", {0, 0, 0}, Color::Red());
    cube->gameObject->SetLayer(8);
    struct Case {
        const char* what;
        int cullingMask;
        float layerDistance;
        bool enabled;
        bool seen;
    };
    const Case cases[] = {{"drawn", -1, 0, true, true},
                          {"layer off the mask", ~(1 << 8), 0, true, false},
                          {"beyond its layer's distance", -1, 3, true, false},
                          {"within its layer's distance", -1, 20, true, true},
                          {"renderer switched off", -1, 0, false, false}};
    for (const Case& c : cases) {
        camera_->cullingMask = c.cullingMask;
        camera_->layerCullDistances.assign(32, 0);
        camera_->layerCullDistances[8] = c.layerDistance;
        cube->SetEnabled(c.enabled);
        Frames(1);
        Color32 middle = Shot()->GetPixel(640, 360);
        EXPECT_EQ(Near(middle, Color32{255, 0, 0, 255}), c.seen) << c.what;
    }
}

TEST_F(WindowRenderTest, CameraIntoARenderTextureShowsInARawImageAndReadsBack) {
    // A second camera far to the side sees only a green sphere and draws it into a texture.
    MakeShape("Ball", "Sphere", {100, 0, 0}, Color::Green());
    RenderTexture target(256, 256, 24);
    Camera* side = MakeCamera("Side Camera", {100, 0, -2}, Color::Black());
    side->targetTexture = &target;
    side->depth = -1;
    Canvas* canvas = MakeCanvas();
    auto* preview = MakeRect("Preview", canvas->transform, {-540, -260}, {200, 200})->gameObject->AddComponent<RawImage>();
    preview->texture = &target;
    Frames();
    auto shot = Shot();
    EXPECT_TRUE(Near(shot->GetPixel(100, 620), Color32{0, 255, 0, 255}));  // the preview's middle
    EXPECT_TRUE(Near(shot->GetPixel(640, 360), Color32::From(kBackground)));  // the main view has no ball

    RenderTexture::SetActive(&target);
    Texture2D read(256, 256);
    ScreenCapture::ReadPixels(read, Rect(0, 0, 256, 256), 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(Near(read.GetPixel(128, 128), Color32{0, 255, 0, 255}));
    EXPECT_TRUE(Near(read.GetPixel(2, 2), Color32{0, 0, 0, 255}));

    // Rendering at once picks up a change before the frame does.
    side->backgroundColor = Color::Blue();
    side->Render();
    RenderTexture::SetActive(&target);
    ScreenCapture::ReadPixels(read, Rect(0, 0, 256, 256), 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(Near(read.GetPixel(2, 2), Color32{0, 0, 255, 255}));
}

TEST_F(WindowRenderTest, CanvasGroupFadesAndRadialFillsCoverTheirShare) {
    camera_->backgroundColor = Color::Black();
    Canvas* canvas = MakeCanvas();
    Image* faded = MakeImage("Faded", canvas->transform, {-320, 0}, {400, 400});
    faded->gameObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* dial = MakeImage("Dial", canvas->transform, {320, 0}, {400, 400});
    dial->color = Color::Red();
    dial->type = Image::Type::Filled;
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->fillOrigin = 2;  // from the top
    dial->fillClockwise = true;
    dial->fillAmount = 0.25f;
    Frames();
    auto shot = Shot();
    EXPECT_TRUE(Near(shot->GetPixel(320, 360), Color32{128, 128, 128, 255}, 2));
    // A quarter clockwise from the top is the upper right quarter of the dial (centre 960, 360).
    EXPECT_TRUE(Near(shot->GetPixel(1060, 260), Color32{255, 0, 0, 255}));
    EXPECT_TRUE(Near(shot->GetPixel(860, 260), Color32{0, 0, 0, 255}));
    EXPECT_TRUE(Near(shot->GetPixel(1060, 460), Color32{0, 0, 0, 255}));
    int filled = Count(*shot, Rect(760, 160, 400, 400), [](Color32 c) { return c.r > 128; });
    EXPECT_NEAR(filled, 400 * 400 / 4, 400);
}

TEST_F(WindowRenderTest, LabelsFollowTheirButtonsScaleAndFade) {
    camera_->backgroundColor = Color::Black();
    Canvas* canvas = MakeCanvas();
    Image* button = MakeImage("Button", canvas->transform, {}, {400, 120});
    button->color = Color(0, 0, 0.6f, 1);
    MakeText(button->transform, "YES", {}, {400, 120}, 80);
    auto white = [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    Rect whole(0, 0, 1280, 720);
    Frames(1);
    const int full = Count(*Shot(), whole, white);
    ASSERT_GT(full, 1500) << "the label shows on its full-size button";

    struct Case {
        const char* what;
        float scale;
        float groupAlpha;
        float fewest, most;  // of the full-size label's white pixels
    };
    const Case cases[] = {{"shrunk to nothing (hidden)", 0, 1, 0, 0},
                          {"scaling in, at a tenth", 0.1f, 1, 0, 0.05f},
                          {"halfway grown", 0.5f, 1, 0.15f, 0.35f},
                          {"faded out by its group", 1, 0, 0, 0},
                          {"half faded", 1, 0.5f, 0, 0}};  // grey on blue, never white
    auto* group = button->gameObject->AddComponent<CanvasGroup>();
    for (const Case& c : cases) {
        button->transform->SetLocalScale({c.scale, c.scale, 1});
        group->alpha = c.groupAlpha;
        Frames(1);
        auto shot = Shot();
        int shown = Count(*shot, whole, white);
        EXPECT_GE(shown, c.fewest * full) << c.what;
        EXPECT_LE(shown, c.most * full) << c.what;
        // Whatever shows stays inside the button as it is drawn now.
        float halfWidth = 200 * c.scale + 2, halfHeight = 60 * c.scale + 2;
        int inside = Count(*shot, Rect(640 - halfWidth, 360 - halfHeight, 2 * halfWidth, 2 * halfHeight), white);
        EXPECT_EQ(inside, shown) << c.what;
    }
    // Half faded, the label is still there: lighter than the half-faded button behind it.
    Color32 behind = Shot()->GetPixel(640 - 190, 360 + 50);
    EXPECT_GT(Count(*Shot(), whole, [&](Color32 c) { return c.r > behind.r + 60; }), 0.5f * full);
}

TEST_F(WindowRenderTest, RotatedNeedlesAndLabelsDrawAtTheirAngle) {
    camera_->backgroundColor = Color::Black();
    Canvas* canvas = MakeCanvas();
    // A dashboard gauge's needle at 60 km/h: turned by -82.5 degrees about its foot (a tenth up).
    RectTransform* needle = MakeRect("Needle", canvas->transform, {-300, 0}, {6, 64});
    needle->pivot = {0.5f, 0.1f};
    needle->gameObject->AddComponent<Image>()->color = Color::Red();
    needle->SetLocalEulerAngles({0, 0, -82.5f});
    // A label turned upright along the left edge.
    Text* label = MakeText(canvas->transform, "SIDEWAYS", {300, 0}, {400, 60}, 48);
    label->transform->SetLocalEulerAngles({0, 0, 90});
    Frames();
    auto shot = Shot();
    auto red = [](Color32 c) { return c.r > 200 && c.g < 60; };
    auto white = [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    // Along the needle (0.99, 0.13) from the foot at (340, 360), screen rows from the top.
    for (float along : {10.0f, 30.0f, 50.0f}) {
        int x = static_cast<int>(340 + 0.991f * along), y = static_cast<int>(360 - 0.131f * along);
        EXPECT_TRUE(red(shot->GetPixel(x, y))) << along << " pixels along the needle";
    }
    EXPECT_EQ(Count(*shot, Rect(330, 290, 20, 60), red), 0) << "nothing of it points up";
    int needlePixels = Count(*shot, Rect(300, 300, 120, 120), red);
    EXPECT_NEAR(needlePixels, 6 * 64, 60);
    // The label's glyphs stand in a 60 x 400 column, none in the flat box it had unturned.
    int column = Count(*shot, Rect(940 - 30, 160, 60, 400), white);
    EXPECT_GT(column, 800);
    EXPECT_EQ(Count(*shot, Rect(0, 0, 1280, 720), white), column);
}

TEST_F(WindowRenderTest, TheSunCastsAShadowUnlessSwitchedOff) {
    // A cube before a white wall, the sun from the right and behind the camera: the cube's shadow
    // falls on the wall to its left.
    MeshRenderer* cube = MakeShape("Cube", "Cube", {0, 0, 0}, Color::Red(), "Standard");
    MeshRenderer* wall = MakeShape("Wall", "Cube", {0, 0, 2}, Color::White(), "Standard");
    wall->transform->SetLocalScale({20, 20, 0.2f});
    auto* sun = Create("Sun")->AddComponent<Light>();
    sun->transform->SetEulerAngles({0, -30, 0});
    auto screen = [&](Vector3 world) {
        Vector3 p = camera_->WorldToScreenPoint(world);
        return std::pair<int, int>{static_cast<int>(p.x), 720 - static_cast<int>(p.y)};
    };
    auto [shadowX, shadowY] = screen({-1.15f, 0, 1.9f});
    auto [litX, litY] = screen({1.15f, 0, 1.9f});

    struct Case {
        const char* what;
        bool setting;
        LightShadows shadows;
        Renderer::ShadowCastingMode casting;
        bool received;
        bool dark;
    };
    const Case cases[] = {
        {"cast and received", true, LightShadows::Hard, Renderer::ShadowCastingMode::On, true, true},
        {"soft, drawn alike", true, LightShadows::Soft, Renderer::ShadowCastingMode::On, true, true},
        {"the sun casts none", true, LightShadows::None, Renderer::ShadowCastingMode::On, true, false},
        {"the cube casts none", true, LightShadows::Hard, Renderer::ShadowCastingMode::Off, true, false},
        {"the wall receives none", true, LightShadows::Hard, Renderer::ShadowCastingMode::On, false, false},
        {"switched off in the settings", false, LightShadows::Hard, Renderer::ShadowCastingMode::On, true, false},
    };
    for (const Case& c : cases) {
        Settings::Set("render.shadows", c.setting);
        sun->shadows = c.shadows;
        cube->shadowCastingMode = c.casting;
        wall->receiveShadows = c.received;
        Frames(2);
        auto shot = Shot();
        Color32 shadowed = shot->GetPixel(shadowX, shadowY), lit = shot->GetPixel(litX, litY);
        EXPECT_GT(lit.r, 180) << c.what;
        if (c.dark) EXPECT_LT(shadowed.r, lit.r - 80) << c.what;
        else EXPECT_TRUE(Near(shadowed, lit, 4)) << c.what;
        // The rest of the wall keeps its light: no speckles of the wall shadowing itself.
        int specks = Count(*shot, Rect(900, 100, 300, 500), [&](Color32 p) { return p.r < lit.r - 30; });
        EXPECT_EQ(specks, 0) << c.what;
    }
    Settings::Set("render.shadows", true);
    // A caster that moves takes its shadow along.
    cube->shadowCastingMode = Renderer::ShadowCastingMode::On;
    wall->receiveShadows = true;
    sun->shadows = LightShadows::Hard;
    Frames(2);
    EXPECT_LT(Shot()->GetPixel(shadowX, shadowY).r, 100);
    cube->transform->SetPosition({0, 3, 0});
    Frames(1);
    EXPECT_GT(Shot()->GetPixel(shadowX, shadowY).r, 180) << "the shadow stayed behind";
}

TEST_F(WindowRenderTest, LitSurfacesShowTheirTextureTheSunAndOnlyThePointLightsThatReachThem) {
    // Three white cubes in a row under a dim sun from behind the camera: a green lamp just in front
    // of the left one (too far from the others to reach them), and the middle one textured with a
    // red left half and a blue right half.
    RenderSettings::SetAmbientLight(Color(0.1f, 0.1f, 0.1f, 1));
    auto* sun = Create("Sun")->AddComponent<Light>();
    sun->intensity = 0.6f;
    MeshRenderer* left = MakeShape("Left", "Cube", {-2, 0, 0}, Color::White(), "Standard");
    MeshRenderer* middle = MakeShape("Middle", "Cube", {0, 0, 0}, Color::White(), "Standard");
    MeshRenderer* right = MakeShape("Right", "Cube", {2, 0, 0}, Color::White(), "Standard");
    Texture2D halves(2, 1);
    halves.SetPixel(0, 0, Color32{255, 0, 0, 255});
    halves.SetPixel(1, 0, Color32{0, 0, 255, 255});
    halves.Apply();
    middle->GetMaterial()->SetMainTexture(&halves);
    auto* lamp = Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Point;
    lamp->color = Color::Green();
    lamp->range = 1.5f;
    lamp->transform->SetPosition({-2, 0, -1.2f});
    Frames();
    auto shot = Shot();
    if (getenv("LITSHOT")) window_.SaveScreenshot(getenv("LITSHOT"));
    auto at = [&](Vector3 world) {
        Vector3 p = camera_->WorldToScreenPoint(world);
        return shot->GetPixel(static_cast<int>(p.x), 720 - static_cast<int>(p.y));
    };
    // The sun alone: ambient plus 0.6 of white on a face turned to it.
    Color32 plain = at(right->transform->Position() + Vector3{0, 0, -0.5f});
    // Ambient 0.1 and 0.6 of the sun, with some of its highlight.
    EXPECT_GT(plain.r, 0.7f * 255 - 6);
    EXPECT_LT(plain.r, 0.9f * 255);
    EXPECT_TRUE(Near(plain, Color32{plain.r, plain.r, plain.r, 255}, 2)) << "the far cube took the lamp's green";
    Color32 lamped = at(left->transform->Position() + Vector3{0, 0, -0.5f});
    EXPECT_GT(lamped.g, plain.g + 60) << "the lamp does not light the cube it reaches";
    EXPECT_NEAR(lamped.r, plain.r, 4);
    Color32 red = at({-0.25f, 0, -0.5f}), blue = at({0.25f, 0, -0.5f});
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.b, 30);
    EXPECT_GT(blue.b, 150);
    EXPECT_LT(blue.r, 30);
    middle->GetMaterial()->SetMainTexture(nullptr);
}

TEST_F(WindowRenderTest, APointLightOverPartOfABigFloorLightsItAsItLightsASmallTile) {
    // A big floor (20 m) and a small tile (1 m) side by side, meeting under a green lamp: the big
    // floor takes the lamp's light in a pass of its own over just the part it reaches, the tile in
    // its one draw. At points either side of the lamp, alike, they must look alike, fogged or not;
    // far from the lamp the floor has none of its green.
    RenderSettings::SetAmbientLight(Color(0.1f, 0.1f, 0.1f, 1));
    auto* sun = Create("Sun")->AddComponent<Light>();
    sun->intensity = 0.5f;
    sun->transform->SetEulerAngles({60, 0, 0});
    MeshRenderer* floor = MakeShape("Floor", "Plane", {-10, 0, 5}, Color::White(), "Standard");
    floor->transform->SetLocalScale({2, 1, 2});
    MeshRenderer* tile = MakeShape("Tile", "Plane", {0.5f, 0, 5}, Color::White(), "Standard");
    tile->transform->SetLocalScale({0.1f, 1, 0.1f});
    auto* lamp = Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Point;
    lamp->color = Color::Green();
    lamp->range = 2;
    lamp->transform->SetPosition({0, 0.6f, 5});
    camera_->transform->SetPosition({0, 3, 1});
    camera_->transform->SetEulerAngles({35, 0, 0});
    for (bool fogged : {false, true}) {
        FogSettings fog;
        fog.enabled = fogged;
        fog.color = Color(0.6f, 0.3f, 0.3f, 1);
        fog.start = 2;
        fog.end = 12;
        RenderSettings::SetFog(fog);
        Frames();
        auto shot = Shot();
        auto at = [&](Vector3 world) {
            Vector3 p = camera_->WorldToScreenPoint(world);
            return shot->GetPixel(static_cast<int>(p.x), 720 - static_cast<int>(p.y));
        };
        const char* what = fogged ? "fogged" : "clear";
        for (float dz : {-0.3f, 0.0f, 0.3f}) {
            Color32 onFloor = at({-0.4f, 0, 5 + dz}), onTile = at({0.4f, 0, 5 + dz});
            EXPECT_TRUE(Near(onFloor, onTile, 2)) << what << " at " << dz << ": floor " << int(onFloor.g) << " tile " << int(onTile.g);
        }
        Color32 lit = at({-0.4f, 0, 5}), far = at({-6, 0, 5}), farther = at({-8, 0, 5});
        EXPECT_GT(lit.g, far.g + 40) << what << ": the lamp does not light the floor";
        EXPECT_TRUE(Near(far, farther, 2)) << what << ": the lamp's green reaches past its range";
    }
    RenderSettings::SetFog(FogSettings{});
}

TEST_F(WindowRenderTest, ShadowsOfCastersThatStoodStillFollowThemTheSunAndTheirSwitch) {
    // As above: a cube before a white wall, its shadow to its left. Casters that stand still are
    // drawn into the map once; whatever changes after that must still show at once.
    MeshRenderer* cube = MakeShape("Cube", "Cube", {0, 0, 0}, Color::Red(), "Standard");
    MeshRenderer* wall = MakeShape("Wall", "Cube", {0, 0, 2}, Color::White(), "Standard");
    wall->transform->SetLocalScale({20, 20, 0.2f});
    // A second caster that never moves, away from the spots looked at.
    MakeShape("Post", "Cube", {0, 2.2f, 0}, Color::Red(), "Standard");
    auto* sun = Create("Sun")->AddComponent<Light>();
    sun->transform->SetEulerAngles({0, -30, 0});
    auto brightness = [&](Vector3 world) {
        Vector3 p = camera_->WorldToScreenPoint(world);
        return Shot()->GetPixel(static_cast<int>(p.x), 720 - static_cast<int>(p.y)).r;
    };
    const Vector3 left{-1.15f, 0, 1.9f}, right{1.15f, 0, 1.9f};
    const int stillFrames = 40;
    Frames(stillFrames);
    ASSERT_LT(brightness(left), 100) << "no shadow to begin with";
    EXPECT_GT(brightness(right), 180);

    cube->transform->SetPosition({0, 5, 0});
    Frames(1);
    EXPECT_GT(brightness(left), 180) << "the shadow stayed behind when the cube rose";
    Frames(stillFrames);
    cube->transform->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_LT(brightness(left), 100) << "no shadow when the cube came back";

    Frames(stillFrames);
    cube->gameObject->SetActive(false);
    Frames(1);
    EXPECT_GT(brightness(left), 180) << "a cube switched off still casts";
    cube->gameObject->SetActive(true);
    Frames(1);
    EXPECT_LT(brightness(left), 100) << "no shadow when the cube came on again";

    Frames(stillFrames);
    sun->transform->SetEulerAngles({0, 30, 0});
    Frames(1);
    EXPECT_GT(brightness(left), 180) << "the shadow stayed where the old sun put it";
    EXPECT_LT(brightness(right), 100) << "no shadow from the turned sun";
}

TEST_F(WindowRenderTest, ShadowsKeepUpWithCastersThatMoveStopAndTurnBack) {
    // As above: a cube before a white wall, its shadow to its left. A frame's map is drawn a frame
    // ahead, where the casters were foreseen to be: what they really do must show all the same.
    MeshRenderer* cube = MakeShape("Cube", "Cube", {0, 0, 0}, Color::Red(), "Standard");
    MeshRenderer* wall = MakeShape("Wall", "Cube", {0, 0, 2}, Color::White(), "Standard");
    wall->transform->SetLocalScale({20, 20, 0.2f});
    auto* sun = Create("Sun")->AddComponent<Light>();
    sun->transform->SetEulerAngles({0, -30, 0});
    auto brightness = [&](const std::unique_ptr<Texture2D>& shot, float x) {
        Vector3 p = camera_->WorldToScreenPoint({x, 0, 1.9f});
        return shot->GetPixel(static_cast<int>(p.x), 720 - static_cast<int>(p.y)).r;
    };
    // The shadow's left edge lies 1.8 m left of the cube: look just inside it and just outside (a
    // frame's step away, where a shadow a frame late would be).
    auto expectShadowAt = [&](float x, const std::string& when) {
        auto shot = Shot();
        EXPECT_LT(brightness(shot, x - 1.6f), 100) << when << ": no shadow where the cube is";
        EXPECT_GT(brightness(shot, x - 2.05f), 180) << when << ": a shadow where the cube is not";
    };
    Frames(3);
    expectShadowAt(0, "standing");
    float x = 0;
    for (int i = 1; i <= 8; ++i) {
        x += 0.4f;
        cube->transform->SetPosition({x, 0, 0});
        Frames(1);
        expectShadowAt(x, "moving right, frame " + std::to_string(i));
    }
    Frames(1);
    expectShadowAt(x, "stopped");
    for (int i = 1; i <= 4; ++i) {
        x -= 0.4f;
        cube->transform->SetPosition({x, 0, 0});
        Frames(1);
        expectShadowAt(x, "moving back, frame " + std::to_string(i));
    }
}

TEST_F(WindowRenderTest, CastersTurningUnevenlyGetAMapAFrameWhileTheirCornersStayWithinHalfATexel) {
    // A caster turning by 10 and 11 degrees in turn is foreseen a degree off each frame. For a small
    // ball or wheel that puts no corner half a texel (about 5 cm here) from where the map drawn
    // ahead holds it, so that map serves and one map is drawn a frame. A 10 m board's ends are 9 cm
    // off: each frame draws a map of its own, and after two misses one ahead only every 8 frames.
    struct Case {
        const char* shape;
        Vector3 scale;
        int fewestMaps, mostMaps;  // over 20 frames
    };
    const Case cases[] = {{"Sphere", {0.3f, 0.3f, 0.3f}, 20, 20}, {"Cylinder", {0.7f, 0.15f, 0.7f}, 20, 20},
                          {"Cube", {10, 0.2f, 0.2f}, 22, 23}};
    auto* sun = Create("Sun")->AddComponent<Light>();
    sun->transform->SetEulerAngles({50, -30, 0});
    MakeShape("Floor", "Cube", {0, -1, 0}, Color::White(), "Standard")->transform->SetLocalScale({20, 0.2f, 20});
    for (const Case& c : cases) {
        MeshRenderer* caster = MakeShape(c.shape, c.shape, {0, 0, 0}, Color::Red(), "Standard");
        caster->transform->SetLocalScale(c.scale);
        float angle = 0;
        int maps = 0;
        // Counted once the caster came (and a map drawn ahead was tried again) and settled.
        for (int frame = 0; frame < 32; ++frame) {
            angle += frame % 2 ? 11.0f : 10.0f;
            caster->transform->SetEulerAngles({0, angle, 0});
            Frames(1);
            if (frame >= 12) maps += window_.Renderer()->LastShadowMapCount();
        }
        EXPECT_GE(maps, c.fewestMaps) << c.shape;
        EXPECT_LE(maps, c.mostMaps) << c.shape;
        DestroyImmediate(caster->gameObject);
    }
}

TEST_F(WindowRenderTest, ShadowCastersTakeTheTrianglesTheirSizeInTexelsNeeds) {
    // The map's texels are about 10 cm here. A round shape casts with the segments its radius needs
    // for an outline within a quarter of a texel: a 3 m pole 10 cm thick as few as a small ball, a
    // 3 m ball all of them. A cube under a texel across casts nothing; a larger one its 12 triangles.
    auto triangles = [](PrimitiveType type, int segments) {
        return static_cast<int>(Mesh::Build(type, segments)->Triangles().size() / 3);
    };
    struct Case {
        const char* what;
        const char* shape;
        Vector3 scale;
        int shadowTriangles;
    };
    const Case cases[] = {
        {"a thin pole", "Cylinder", {0.1f, 1.5f, 0.1f}, triangles(PrimitiveType::Cylinder, 8)},
        {"a thin pole lying down", "Capsule", {0.1f, 1.5f, 0.1f}, triangles(PrimitiveType::Capsule, 8)},
        {"a column", "Cylinder", {1, 2, 1}, triangles(PrimitiveType::Cylinder, 12)},
        {"a big ball", "Sphere", {3, 3, 3}, triangles(PrimitiveType::Sphere, Mesh::kPrimitiveSegments)},
        {"a pebble", "Cube", {0.1f, 0.1f, 0.1f}, 0},
        {"a box", "Cube", {0.5f, 0.5f, 0.5f}, 12},
    };
    auto* sun = Create("Sun")->AddComponent<Light>();
    sun->transform->SetEulerAngles({50, -30, 0});
    for (const Case& c : cases) {
        MeshRenderer* caster = MakeShape(c.what, c.shape, {0, 0, 2}, Color::Red(), "Standard");
        caster->transform->SetLocalScale(c.scale);
        if (std::string(c.what).find("lying") != std::string::npos) caster->transform->SetEulerAngles({0, 0, 90});
        // The frame it comes in draws a map of its own with it.
        Frames(1);
        EXPECT_EQ(window_.Renderer()->LastShadowCasterCount(), c.shadowTriangles > 0 ? 1 : 0) << c.what;
        EXPECT_EQ(window_.Renderer()->LastShadowTriangleCount(), c.shadowTriangles) << c.what;
        DestroyImmediate(caster->gameObject);
    }
}

TEST_F(WindowRenderTest, MergedRoundCastersTakeTheSegmentsTheirLargestPieceNeeds) {
    // Texels of about 10 cm: three merged balls 30 cm across cast with the fewest segments, as each
    // would alone; with a 3 m ball among them, all cast with every segment.
    auto sphereTriangles = [](int segments) {
        return static_cast<int>(Mesh::Build(PrimitiveType::Sphere, segments)->Triangles().size() / 3);
    };
    auto* sun = Create("Sun")->AddComponent<Light>();
    sun->transform->SetEulerAngles({50, -30, 0});
    Material stone("Standard");
    for (float bigBall : {0.0f, 3.0f}) {
        GameObject* group = Create("Balls");
        for (int i = 0; i < 3; ++i) {
            GameObject* ball = Create("Ball");
            ball->transform->SetParent(group->transform, false);
            ball->transform->SetPosition({i - 1.0f, 0, 2});
            ball->transform->SetLocalScale(Vector3::One() * (i == 2 && bigBall > 0 ? bigBall : 0.3f));
            ball->AddComponent<MeshFilter>()->builtin = "Sphere";
            ball->AddComponent<MeshRenderer>()->SetSharedMaterial(&stone);
        }
        ASSERT_EQ(group->AddComponent<StaticMeshCombiner>()->Combine({}), 3);
        Frames(1);
        EXPECT_EQ(window_.Renderer()->LastShadowCasterCount(), 1);
        EXPECT_EQ(window_.Renderer()->LastShadowTriangleCount(), 3 * sphereTriangles(bigBall > 0 ? Mesh::kPrimitiveSegments : 8))
            << (bigBall > 0 ? "with a big ball" : "small balls");
        DestroyImmediate(group);
    }
}

TEST_F(WindowRenderTest, AColumnCastWithFewerSegmentsThrowsItsShadowWhereItFalls) {
    // A column 1 m across before a white wall, the sun from the right and behind the camera: its
    // shadow is a band on the wall from 1.67 m to 0.52 m left of the middle, with edges in place.
    MeshRenderer* column = MakeShape("Column", "Cylinder", {0, 0, 0}, Color::Red(), "Standard");
    column->transform->SetLocalScale({1, 2, 1});
    MeshRenderer* wall = MakeShape("Wall", "Cube", {0, 0, 2}, Color::White(), "Standard");
    wall->transform->SetLocalScale({20, 20, 0.2f});
    auto* sun = Create("Sun")->AddComponent<Light>();
    sun->transform->SetEulerAngles({0, -30, 0});
    Frames(3);
    auto shot = Shot();
    auto brightness = [&](float x) {
        Vector3 p = camera_->WorldToScreenPoint({x, 0, 1.9f});
        return shot->GetPixel(static_cast<int>(p.x), 720 - static_cast<int>(p.y)).r;
    };
    for (float x : {-1.85f, -0.35f, 1.0f}) EXPECT_GT(brightness(x), 180) << "lit at " << x;
    for (float x : {-1.5f, -1.1f, -0.7f}) EXPECT_LT(brightness(x), 100) << "shadowed at " << x;
}

TEST_F(WindowRenderTest, WhatNoCameraClearsIsClearedToBlackEachFrame) {
    // The first frames fill the whole screen with red; then the camera leaves part of it: that part
    // must be black, not what an earlier frame left there.
    struct Case {
        const char* what;
        Rect rect;
        CameraClearFlags clear;
        std::pair<int, int> looked;  // from the top left
    };
    const Case cases[] = {
        {"a camera over the left half", {0, 0, 0.5f, 1}, CameraClearFlags::SolidColor, {1000, 360}},
        {"a camera that clears only depth", {0, 0, 1, 1}, CameraClearFlags::Depth, {640, 360}},
        {"a camera that clears nothing", {0, 0, 1, 1}, CameraClearFlags::Nothing, {640, 360}},
    };
    for (const Case& c : cases) {
        camera_->rect = {0, 0, 1, 1};
        camera_->clearFlags = CameraClearFlags::SolidColor;
        camera_->backgroundColor = Color::Red();
        Frames(3);
        ASSERT_GT(Shot()->GetPixel(c.looked.first, c.looked.second).r, 200) << c.what;
        camera_->rect = c.rect;
        camera_->clearFlags = c.clear;
        camera_->backgroundColor = Color::Blue();
        Frames(2);
        EXPECT_TRUE(Near(Shot()->GetPixel(c.looked.first, c.looked.second), Color32{0, 0, 0, 255})) << c.what;
    }
    camera_->rect = {0, 0, 1, 1};
    camera_->clearFlags = CameraClearFlags::SolidColor;
    camera_->backgroundColor = kBackground;
}

TEST_F(WindowRenderTest, SmallRoundShapesKeepTheirSizeAndPlace) {
    // Flat-coloured spheres and an upright cylinder far down the view, drawn with fewer triangles
    // the smaller they are: each still covers its disc (or rectangle) where it stands.
    camera_->farClipPlane = 500;
    struct Case {
        const char* shape;
        float x;  // pixels right of the middle
        float distance;
        float area;  // in pixels, of the true outline
    };
    const float pixelsPerUnit = 360 / std::tan(30 * Mathf::Deg2Rad);  // at one unit away
    auto disc = [&](float distance) {
        float r = 0.5f * pixelsPerUnit / distance;
        return Mathf::PI * r * r;
    };
    const Case cases[] = {
        {"Sphere", -300, 30, disc(30)},
        {"Sphere", -100, 60, disc(60)},
        {"Sphere", 100, 120, disc(120)},
        {"Cylinder", 300, 30, (pixelsPerUnit / 30) * (2 * pixelsPerUnit / 30)},
    };
    const Color colors[] = {Color::Red(), Color::Green(), Color::Yellow(), Color(1, 0, 1, 1)};
    auto place = [&](const Case& c) { return Vector3{c.x * c.distance / pixelsPerUnit, 0, c.distance - 5}; };
    for (size_t i = 0; i < std::size(cases); ++i) MakeShape(cases[i].shape, cases[i].shape, place(cases[i]), colors[i]);
    Frames(1);
    auto shot = Shot();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Color32 want = Color32::From(colors[i]);
        Vector3 at = camera_->WorldToScreenPoint(place(c));
        Rect box(at.x - 40, 720 - at.y - 40, 80, 80);
        int covered = Count(*shot, box, [&](Color32 p) { return Near(p, want, 8); });
        EXPECT_NEAR(covered, c.area, c.area * 0.15f + 4) << c.shape << " at " << c.distance;
        EXPECT_EQ(Count(*shot, Rect(0, 0, 1280, 720), [&](Color32 p) { return Near(p, want, 8); }), covered)
            << c.shape << " at " << c.distance << " shows outside its place";
    }
}

TEST_F(WindowRenderTest, PlainPanelsAndTheirLabelsShareFewDrawsAndLabelsFollowTheirText) {
    camera_->backgroundColor = Color::Black();
    Canvas* canvas = MakeCanvas();
    std::vector<Text*> labels;
    for (int i = 0; i < 24; ++i) {
        Image* card = MakeImage("Card", canvas->transform, {(i % 6 - 2.5f) * 200, 250 - (i / 6) * 160.0f}, {180, 120});
        card->color = Color(0, 0, 0.5f, 1);
        labels.push_back(MakeText(card->transform, "I", {}, {180, 120}, 40));
    }
    Frames();
    // Panels and glyphs alternate 48 times, yet draw from one texture.
    EXPECT_LE(window_.Renderer()->LastUiDrawCalls(), 2);
    auto white = [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    Rect firstCard(640 - 500 - 90, 360 - 250 - 60, 180, 120);
    int narrow = Count(*Shot(), firstCard, white);
    EXPECT_GT(narrow, 20);
    // A label whose text or colour changes is drawn anew, not from the last frame's glyphs.
    labels[0]->text = "WWW";
    Frames(1);
    EXPECT_GT(Count(*Shot(), firstCard, white), 3 * narrow);
    labels[0]->color = Color::Red();
    Frames(1);
    EXPECT_EQ(Count(*Shot(), firstCard, white), 0);
    EXPECT_GT(Count(*Shot(), firstCard, [](Color32 c) { return c.r > 200 && c.g < 60; }), 3 * narrow);
}

TEST_F(WindowRenderTest, GlyphsAndPicturesThatArriveOrChangeMidRunShowTheirNewPixels) {
    camera_->backgroundColor = Color::Black();
    Canvas* canvas = MakeCanvas();
    MakeText(canvas->transform, "HI", {-400, 250}, {300, 120}, 60);
    auto picture = std::make_unique<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, Color32{255, 0, 0, 255});
    picture->Apply();
    auto* shown = MakeRect("Picture", canvas->transform, {400, 250}, {100, 100})->gameObject->AddComponent<RawImage>();
    shown->texture = picture.get();
    Frames();
    auto white = [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    const Rect early(640 - 400 - 150, 360 - 250 - 60, 300, 120), pictureBox(640 + 400 - 40, 360 - 250 - 40, 80, 80);
    const int earlyInk = Count(*Shot(), early, white);
    EXPECT_GT(earlyInk, 100);
    EXPECT_EQ(Count(*Shot(), pictureBox, [&](Color32 c) { return Near(c, Color32{255, 0, 0, 255}); }), 80 * 80);

    // Mid-run: a label off the right edge brings more large glyphs than one atlas page holds, a
    // label on screen shows some of the last ones, and the picture turns blue.
    MakeText(canvas->transform, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", {1700, 0},
             {2000, 300}, 250);
    MakeText(canvas->transform, "xyz", {0, -150}, {600, 300}, 250);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, Color32{0, 0, 255, 255});
    picture->Apply();
    Frames(1);
    auto shot = Shot();
    EXPECT_EQ(Count(*shot, early, white), earlyInk);
    EXPECT_GT(Count(*shot, Rect(340, 360, 600, 300), white), 5000);
    EXPECT_EQ(Count(*shot, pictureBox, [&](Color32 c) { return Near(c, Color32{0, 0, 255, 255}); }), 80 * 80);
}

TEST_F(WindowRenderTest, OverlayCoversEverythingAndDeveloperWindowsDrawLast) {
    MakeShape("Cube", "Cube", {0, 0, 0}, Color::Red());
    Canvas* canvas = MakeCanvas();
    MakeImage("Panel", canvas->transform, {}, {1280, 720})->color = Color::Blue();
    auto* painter = Create("Painter")->AddComponent<GuiPainter>();
    painter->fill = Color(0, 0, 0, 1);
    painter->label = "Developer";
    Frames();
    auto shot = Shot();
    EXPECT_TRUE(Near(shot->GetPixel(640, 360), Color32{0, 0, 0, 255}));
    EXPECT_GT(Count(*shot, Rect(20, 20, 300, 40), [](Color32 c) { return c.r > 150 && c.g > 150 && c.b > 150; }), 50);
    painter->fill = Color(0, 0, 0, 0.5f);
    painter->label.clear();
    Frames(1);
    EXPECT_TRUE(Near(Shot()->GetPixel(640, 360), Color32{0, 0, 128, 255}, 2));
}

TEST_F(WindowRenderTest, ResizedWindowResizesTheScreenTheInterfaceAndTheFrame) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    // A bar over the left half of the reference screen.
    RectTransform* bar = MakeRect("Bar", canvas->transform, {-320, 0}, {640, 720});
    bar->gameObject->AddComponent<Image>()->color = Color::Green();
    Frames(1);
    SDL_SetWindowSize(window_.Window(), 640, 360);
    Frames(2);
    EXPECT_EQ(Screen::width, 640);
    EXPECT_EQ(Screen::height, 360);
    auto shot = Shot();
    ASSERT_EQ(shot->Width(), 640);
    ASSERT_EQ(shot->Height(), 360);
    EXPECT_TRUE(Near(shot->GetPixel(300, 180), Color32{0, 255, 0, 255}));  // still half the screen
    EXPECT_TRUE(Near(shot->GetPixel(340, 180), Color32::From(kBackground)));
}

TEST_F(WindowRenderTest, BrokenInterfaceContentDrawsWithoutHarm) {
    Canvas* canvas = MakeCanvas();
    MakeText(canvas->transform, "Huge", {0, 0}, {400, 200}, 100000);
    MakeText(canvas->transform, "Negative", {0, 0}, {400, 200}, -5);
    MakeText(canvas->transform, "\xff\xfe broken \xc3", {0, -200}, {400, 100}, 30);
    Image* dial = MakeImage("Dial", canvas->transform, {300, 0}, {100, 100});
    dial->type = Image::Type::Filled;
    dial->fillOrigin = 7;
    dial->fillMethod = Image::FillMethod::Radial90;
    Image* sliced = MakeImage("Sliced", canvas->transform, {-300, 0}, {-50, 100});
    sliced->type = Image::Type::Sliced;
    Texture2D empty;
    MakeRect("Raw", canvas->transform, {0, 300}, {50, 50})->gameObject->AddComponent<RawImage>()->texture = &empty;
    Frames(2);
    EXPECT_TRUE(Near(Shot()->GetPixel(5, 5), Color32::From(kBackground)));
}

TEST_F(WindowRenderTest, EndOfFrameCaptureHoldsTheFinishedFrame) {
    MakeShape("Cube", "Cube", {0, 0, 0}, Color::Red());
    auto* grabber = Create("Grabber")->AddComponent<FrameGrabber>();
    Frames();
    ASSERT_NE(grabber->last, nullptr);
    EXPECT_EQ(grabber->last->Width(), 1280);
    EXPECT_EQ(grabber->last->Height(), 720);
    EXPECT_TRUE(Near(grabber->last->GetPixel(640, 360), Color32{255, 0, 0, 255}));
    EXPECT_TRUE(Near(grabber->last->GetPixel(10, 10), Color32::From(kBackground)));
    EXPECT_EQ(Screen::width, 1280);
    EXPECT_EQ(Screen::height, 720);
}

// A picture of `width` x `height` whose pixel (x, y from the top) is `colour(x, y)`.
template <typename Colour>
std::unique_ptr<Texture2D> Picture(int width, int height, Colour colour) {
    auto texture = std::make_unique<Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color32 c = colour(x, y);
            std::uint8_t* p = texture->Pixels().data() + (static_cast<size_t>(y) * width + x) * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    texture->Apply();
    return texture;
}

// What linear filtering with clamped edges gives at `t` (0..1) along `count` texels of `value`.
template <typename Value>
float Filtered(float t, int count, Value value) {
    float x = std::clamp(t * static_cast<float>(count) - 0.5f, 0.0f, static_cast<float>(count - 1));
    int k = std::min(static_cast<int>(x), count - 2);
    return value(k) + (value(k + 1) - value(k)) * (x - static_cast<float>(k));
}

TEST_F(WindowRenderTest, GradientsAndPicturesShowAsTheirTexturesSampled) {
    camera_->backgroundColor = Color::Black();
    Canvas* canvas = MakeCanvas();
    // A vertical tent of red (steeply up over the top quarter of the rows, down over the rest), a
    // horizontal ramp of green faded to half by its tint, and a 2 x 2 checker that is no gradient.
    auto tent = [](int row) { return static_cast<float>(row < 16 ? row * 16 : 240 - (row - 16) * 5); };
    auto ramp = [](int column) { return static_cast<float>(column * 4); };
    auto vertical = Sprite::FromTexture(Picture(2, 64, [&](int, int y) {
        return Color32{static_cast<std::uint8_t>(tent(y)), 100, 0, 255};
    }));
    auto horizontal = Sprite::FromTexture(Picture(64, 1, [&](int x, int) {
        return Color32{0, static_cast<std::uint8_t>(ramp(x)), 0, 255};
    }));
    auto checker = Sprite::FromTexture(Picture(2, 2, [](int x, int y) {
        return (x + y) % 2 ? Color32{0, 0, 255, 255} : Color32{255, 0, 0, 255};
    }));
    MakeImage("Tent", canvas->transform, {-400, 0}, {256, 512})->sprite = vertical.get();
    Image* faded = MakeImage("Ramp", canvas->transform, {100, 200}, {512, 100});
    faded->sprite = horizontal.get();
    faded->color = Color(1, 1, 1, 0.5f);
    MakeImage("Checker", canvas->transform, {300, -150}, {200, 200})->sprite = checker.get();
    // A picture shown at its own size, every texel its own pixel.
    auto texels = Sprite::FromTexture(Picture(32, 16, [](int x, int y) {
        return Color32{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 16), 200, 255};
    }));
    MakeImage("Texels", canvas->transform, {-100, -250}, {32, 16})->sprite = texels.get();
    Frames();
    auto shot = Shot();
    // The tent spans rows 104..616 of the screen (from the top), x 112..368.
    for (int y : {104, 110, 200, 355, 360, 365, 500, 610, 615}) {
        float expected = Filtered((static_cast<float>(y) + 0.5f - 104) / 512, 64, tent);
        Color32 pixel = shot->GetPixel(240, y);
        EXPECT_NEAR(pixel.r, expected, 2) << "tent row " << y;
        EXPECT_NEAR(pixel.g, 100, 1) << "tent row " << y;
    }
    // The ramp spans x 484..996, rows 110..210, over black at half strength.
    for (int x : {484, 490, 600, 740, 900, 995}) {
        float expected = 0.5f * Filtered((static_cast<float>(x) + 0.5f - 484) / 512, 64, ramp);
        EXPECT_NEAR(shot->GetPixel(x, 160).g, expected, 2) << "ramp column " << x;
    }
    // The checker's texel centres are 50 pixels in from its corners (x 840..1040, rows 410..610).
    EXPECT_TRUE(Near(shot->GetPixel(890, 460), Color32{255, 0, 0, 255}, 2));
    EXPECT_TRUE(Near(shot->GetPixel(990, 460), Color32{0, 0, 255, 255}, 2));
    EXPECT_TRUE(Near(shot->GetPixel(890, 560), Color32{0, 0, 255, 255}, 2));
    // The texels picture's top left is at (524, 602) on the screen, rows from the top.
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 15}, {17, 9}, {31, 15}})
        EXPECT_TRUE(Near(shot->GetPixel(524 + x, 602 + y), Color32{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 16), 200, 255}, 1))
            << "texel " << x << ", " << y;
    Color32 between = shot->GetPixel(940, 460);
    EXPECT_NEAR(between.r, 128, 8);
    EXPECT_NEAR(between.b, 128, 8);
}

TEST_F(WindowRenderTest, PanelsAndGradientsPartlyUnderOpaquePanelsShowTheSameAroundThem) {
    camera_->backgroundColor = Color::Black();
    Canvas* canvas = MakeCanvas();
    // A half-transparent red panel (x 190..490, rows 210..510 from the top) with an opaque blue
    // one over part of it on no whole pixel (x 329.5..449.5, rows 269.75..369.75).
    MakeImage("Glass", canvas->transform, {-300, 0}, {300, 300})->color = Color(1, 0, 0, 0.5f);
    MakeImage("Cover", canvas->transform, {-250.5f, 40.25f}, {120, 100})->color = Color(0, 0, 1, 1);
    // A tent of red (rows 104..616, x 812..1068) whose lower part an opaque green panel hides
    // (rows 410.5..610.5), leaving a strip below it.
    auto tent = [](int row) { return static_cast<float>(row < 16 ? row * 16 : 240 - (row - 16) * 5); };
    auto vertical = Sprite::FromTexture(Picture(2, 64, [&](int, int y) {
        return Color32{static_cast<std::uint8_t>(tent(y)), 100, 0, 255};
    }));
    MakeImage("Tent", canvas->transform, {300, 0}, {256, 512})->sprite = vertical.get();
    MakeImage("Ground", canvas->transform, {300, -150.5f}, {300, 200})->color = Color(0, 1, 0, 1);
    Frames();
    auto shot = Shot();
    const Color32 blue{0, 0, 255, 255}, halfRed{128, 0, 0, 255}, green{0, 255, 0, 255};
    EXPECT_EQ(Count(*shot, Rect(190, 210, 300, 300), [&](Color32 c) { return Near(c, blue, 0); }), 120 * 100);
    EXPECT_EQ(Count(*shot, Rect(190, 210, 300, 300), [&](Color32 c) { return Near(c, halfRed, 1); }), 300 * 300 - 120 * 100);
    EXPECT_EQ(Count(*shot, Rect(790, 410, 300, 201), [&](Color32 c) { return Near(c, green, 0); }), 300 * 200);
    for (int y : {104, 200, 355, 409, 410, 611, 612, 615}) {
        float expected = Filtered((static_cast<float>(y) + 0.5f - 104) / 512, 64, tent);
        EXPECT_NEAR(shot->GetPixel(940, y).r, expected, 2) << "tent row " << y;
        EXPECT_NEAR(shot->GetPixel(940, y).g, 100, 1) << "tent row " << y;
    }
}

TEST_F(WindowRenderTest, MergedRoundShapesDrawnSmallTakeFewerTrianglesAndKeepTheirSizeAndPlace) {
    // Groups of a ball, a column and a box, each merged into one mesh: near the camera the round
    // pieces keep all their segments; 120 m away, a few pixels across, they take the fewest and
    // each ball still covers its disc where it stands; come near, all of them again.
    camera_->farClipPlane = 500;
    const float pixelsPerUnit = 360 / std::tan(30 * Mathf::Deg2Rad);  // at one unit away
    auto triangles = [](PrimitiveType type, int segments) {
        return static_cast<int>(Mesh::Build(type, segments)->Triangles().size() / 3);
    };
    auto groupTriangles = [&](int segments) {
        return triangles(PrimitiveType::Sphere, segments) + triangles(PrimitiveType::Cylinder, segments) + 12;
    };
    struct Group {
        Color color;
        float distance;
        float x;  // pixels right of the middle
    };
    const Group groups[] = {{Color::Red(), 8, -300}, {Color::Green(), 120, 0}, {Color::Yellow(), 120, 300}};
    std::vector<std::unique_ptr<Material>> materials;
    auto ballAt = [&](const Group& g) { return Vector3{g.x * g.distance / pixelsPerUnit, 0, g.distance - 5}; };
    for (const Group& g : groups) {
        materials.push_back(std::make_unique<Material>("Unlit"));
        materials.back()->SetMainColor(g.color);
        GameObject* group = Create("Group");
        const char* shapes[] = {"Sphere", "Cylinder", "Cube"};
        for (int i = 0; i < 3; ++i) {
            GameObject* piece = Create(shapes[i]);
            piece->transform->SetParent(group->transform, false);
            // The column 3 m over the ball, the box 3 m under it.
            piece->transform->SetPosition(ballAt(g) + Vector3{0, i == 0 ? 0.0f : i == 1 ? 3.0f : -3.0f, 0});
            piece->AddComponent<MeshFilter>()->builtin = shapes[i];
            piece->AddComponent<MeshRenderer>()->SetSharedMaterial(materials.back().get());
        }
        ASSERT_EQ(group->AddComponent<StaticMeshCombiner>()->Combine({}), 3);
    }
    Frames(1);
    EXPECT_EQ(window_.Renderer()->LastDrawCount(), 3);
    EXPECT_EQ(window_.Renderer()->LastTriangleCount(), groupTriangles(Mesh::kPrimitiveSegments) + 2 * groupTriangles(8));
    auto shot = Shot();
    for (const Group& g : groups) {
        const float r = 0.5f * pixelsPerUnit / g.distance;
        const Vector3 at = camera_->WorldToScreenPoint(ballAt(g));
        const Color32 want = Color32::From(g.color);
        // Around the ball only, clear of the column and the box.
        const float half = 1.5f * pixelsPerUnit / g.distance;
        const int covered = Count(*shot, Rect(at.x - half, 720 - at.y - half, 2 * half, 2 * half),
                                  [&](Color32 p) { return Near(p, want, 8); });
        EXPECT_NEAR(covered, Mathf::PI * r * r, Mathf::PI * r * r * 0.15f + 4) << "ball " << g.distance << " m away at " << g.x;
    }
    // Near the second group, with the others behind the camera or off to the side.
    camera_->transform->SetPosition({0, 0, 100});
    Frames(1);
    EXPECT_EQ(window_.Renderer()->LastDrawCount(), 1);
    EXPECT_EQ(window_.Renderer()->LastTriangleCount(), groupTriangles(Mesh::kPrimitiveSegments));
}

TEST_F(WindowRenderTest, ShapesTooSmallToCoverAPixelAreNotDrawn) {
    // From 100 m a 1 m cube covers about 6 pixels across; a 20 cm one about 1.2, which is no more
    // than a speck; a 40 cm one about 2.5, which still shows.
    struct Case {
        const char* what;
        Vector3 position;
        float size;
        bool drawn;
    };
    const Case cases[] = {{"near", {0, 0, 0}, 1, true},
                          {"a speck far off", {0, 0, 95}, 0.2f, false},
                          {"small but seen far off", {3, 0, 95}, 0.4f, true}};
    int drawn = 0;
    for (const Case& c : cases) {
        MakeShape(c.what, "Cube", c.position, Color::Red())->transform->SetLocalScale(Vector3::One() * c.size);
        drawn += c.drawn;
    }
    Frames();
    EXPECT_EQ(window_.Renderer()->LastDrawCount(), drawn);
    EXPECT_EQ(window_.Renderer()->LastTriangleCount(), drawn * 12);
}

TEST_F(WindowRenderTest, AnOpaqueInterfaceOverTheWholeScreenHidesTheCamerasBeneath) {
    MakeShape("Cube", "Cube", {0, 0, 0}, Color::Red());
    Canvas* canvas = MakeCanvas();
    Image* cover = MakeImage("Cover", canvas->transform, {}, {1280, 720});
    cover->color = Color::Blue();
    Frames();
    EXPECT_EQ(window_.Renderer()->LastDrawCount(), 0);
    EXPECT_TRUE(Near(Shot()->GetPixel(640, 360), Color32{0, 0, 255, 255}));
    // See-through, or short of an edge, it hides nothing.
    struct Case {
        const char* what;
        Color color;
        Vector2 size;
        Color32 middle;
    };
    const Case cases[] = {{"half see-through", Color(0, 0, 1, 0.5f), {1280, 720}, Color32{128, 0, 128, 255}},
                          {"a pixel short", Color::Blue(), {1280, 719}, Color32{0, 0, 255, 255}}};
    for (const Case& c : cases) {
        cover->color = c.color;
        cover->GetRectTransform()->sizeDelta = c.size;
        Frames(1);
        EXPECT_EQ(window_.Renderer()->LastDrawCount(), 1) << c.what;
        EXPECT_TRUE(Near(Shot()->GetPixel(640, 360), c.middle, 2)) << c.what;
    }
    // Cameras into textures still draw under a cover: the interface over it may show them.
    cover->color = Color::Blue();
    cover->GetRectTransform()->sizeDelta = {1280, 720};
    MakeShape("Ball", "Sphere", {100, 0, 0}, Color::Green());
    RenderTexture target(256, 256, 24);
    Camera* side = MakeCamera("Side Camera", {100, 0, -2}, Color::Black());
    side->targetTexture = &target;
    side->depth = -1;
    MakeRect("Preview", canvas->transform, {-540, -260}, {200, 200})->gameObject->AddComponent<RawImage>()->texture = &target;
    Frames();
    EXPECT_EQ(window_.Renderer()->LastDrawCount(), 1);
    EXPECT_TRUE(Near(Shot()->GetPixel(100, 620), Color32{0, 255, 0, 255}));
    EXPECT_TRUE(Near(Shot()->GetPixel(640, 360), Color32{0, 0, 255, 255}));
}

TEST_F(WindowRenderTest, FramesDrawnIntoTheirOwnBufferLookTheSame) {
    MakeShape("Cube", "Cube", {0, 0, 0}, Color::Red(), "Standard");
    Create("Sun")->AddComponent<Light>();
    Canvas* canvas = MakeCanvas();
    MakeText(canvas->transform, "HELLO <color=#00FF00>GREEN</color>", {0, 250}, {800, 120}, 64);
    MakeImage("Panel", canvas->transform, {-400, -200}, {300, 200})->color = Color(1, 1, 0, 0.5f);
    std::string folder = testing_support::MakeTempDir("missions-frame-target");
    auto frame = [&](const std::string& name) {
        Frames();
        std::string file = folder + "/" + name + ".png";
        EXPECT_TRUE(window_.SaveScreenshot(file));
        return ImageConversion::LoadFile(file);
    };
    auto direct = frame("window");
    window_.Close();
    Settings::Set("render.frameTarget", true);
    AppOptions options;
    options.contentDir = testing_support::SourceDir() + "/content";
    ASSERT_TRUE(window_.Open(options));
    auto own = frame("own");
    ASSERT_NE(direct, nullptr);
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->Width(), direct->Width());
    ASSERT_EQ(own->Height(), direct->Height());
    int differing = 0;
    for (int y = 0; y < own->Height(); ++y)
        for (int x = 0; x < own->Width(); ++x)
            if (!Near(own->GetPixel(x, y), direct->GetPixel(x, y), 1)) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(Near(own->GetPixel(640, 360), direct->GetPixel(640, 360), 0));
    EXPECT_GT(Count(*own, Rect(0, 0, 1280, 720), [](Color32 c) { return c.r > 200 && c.g < 90; }), 1000);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

}  // namespace

namespace {

// The built-in sky along a unit direction, worked out the long way: the gradient from the horizon
// to the zenith and to the ground, the sun's disc and glow, the material's tint and exposure, and
// the fog the view crosses through a 50 m layer of it.
Color32 SkyAlong(Vector3 dir, Vector3 towardsSun, Color tint, float exposure, const FogSettings& fog) {
    const Vector3 zenith{0.32f, 0.52f, 0.86f}, horizon{0.78f, 0.86f, 0.95f}, ground{0.37f, 0.35f, 0.33f};
    bool up = dir.y >= 0;
    double t = std::pow(std::fabs(dir.y), up ? 0.6 : 0.4);
    Vector3 end = up ? zenith : ground;
    double sun = std::max(0.0, double(Vector3::Dot(dir, towardsSun)));
    double light = 2 * std::pow(sun, 800) + 0.15 * std::pow(sun, 12);
    const double sunColour[3] = {1.0, 0.95, 0.85};
    double clear = 1;
    if (fog.enabled) {
        double distance = dir.y > 1e-4 ? 50.0 / dir.y : 1e30;
        clear = fog.mode == FogMode::Linear ? std::clamp((fog.end - distance) / (fog.end - fog.start), 0.0, 1.0)
                                            : std::exp(-fog.density * distance);
        if (dir.y <= 1e-4) clear = 0;
    }
    Color out;
    for (int c = 0; c < 3; ++c) {
        double sky = (horizon[c] + (end[c] - horizon[c]) * t + sunColour[c] * light) * tint[c] * exposure;
        out[c] = static_cast<float>(fog.enabled ? fog.color[c] + (sky - fog.color[c]) * clear : sky);
    }
    return Color32::From(out);
}

}  // namespace

TEST_F(WindowRenderTest, TheSkyShowsItsGradientSunAndFogAtEveryPixel) {
    const Vector3 towardsSun = Vector3{0.6f, 0.42f, 0.5f}.Normalized();
    Create("Sun")->AddComponent<Light>()->transform->SetForward(-towardsSun);
    Material skybox("Skybox");
    skybox.SetColor("_Tint", Color(1, 0.9f, 0.8f));
    skybox.SetFloat("_Exposure", 1.15f);
    RenderSettings::SetSkybox(&skybox);
    camera_->clearFlags = CameraClearFlags::Skybox;
    camera_->farClipPlane = 2000;

    FogSettings clearDay, haze, storm;
    clearDay.enabled = haze.enabled = storm.enabled = true;
    clearDay.color = Color(0.83f, 0.88f, 0.93f);
    clearDay.start = 350;
    clearDay.end = 1400;
    haze.color = Color(0.7f, 0.6f, 0.5f);
    haze.mode = FogMode::Exponential;
    haze.density = 0.004f;
    storm.color = Color(0.4f, 0.45f, 0.5f);
    storm.start = 40;
    storm.end = 320;
    struct View {
        const char* what;
        Quaternion rotation;
    };
    const View views[] = {{"the zenith", Quaternion::Euler(-85, 20, 0)},
                          {"the horizon", Quaternion::Euler(0, 140, 0)},
                          {"below the horizon", Quaternion::Euler(25, -60, 0)},
                          {"the sun", Quaternion::LookRotation(towardsSun)}};
    for (const FogSettings& fog : {FogSettings{}, clearDay, haze, storm}) {
        RenderSettings::SetFog(fog);
        for (const View& view : views) {
            camera_->transform->SetRotation(view.rotation);
            Frames(1);
            auto shot = Shot();
            // Every 16th pixel, and every other one around the sun's disc when it is in view.
            std::vector<Vector2Int> pixels;
            for (int y = 4; y < 720; y += 16)
                for (int x = 4; x < 1280; x += 16) pixels.push_back({x, y});
            Vector3 sunOnScreen = camera_->WorldToScreenPoint(camera_->transform->Position() + towardsSun * 100);
            if (sunOnScreen.z > 0)
                for (int y = -40; y <= 40; y += 2)
                    for (int x = -40; x <= 40; x += 2)
                        pixels.push_back({static_cast<int>(sunOnScreen.x) + x, 719 - static_cast<int>(sunOnScreen.y) + y});
            int wrong = 0;
            std::string first;
            for (Vector2Int p : pixels) {
                if (p.x < 0 || p.y < 0 || p.x >= 1280 || p.y >= 720) continue;
                Ray ray = camera_->ScreenPointToRay({p.x + 0.5f, 719 - p.y + 0.5f, 0});
                Color32 want = SkyAlong(ray.direction, towardsSun, skybox.GetColor("_Tint"), 1.15f, fog);
                Color32 got = shot->GetPixel(p.x, p.y);
                if (Near(got, want, 2)) continue;
                if (++wrong == 1)
                    first = std::to_string(p.x) + "," + std::to_string(p.y) + " shows " + std::to_string(got.r) + " " +
                            std::to_string(got.g) + " " + std::to_string(got.b) + " for " + std::to_string(want.r) +
                            " " + std::to_string(want.g) + " " + std::to_string(want.b);
            }
            EXPECT_EQ(wrong, 0) << "towards " << view.what << " with fog " << fog.enabled << " " << fog.end << ": " << first;
        }
    }
    // Through a parallel lens every pixel looks the same way: one colour, the sun's glow included.
    camera_->orthographic = true;
    camera_->transform->SetRotation(Quaternion::LookRotation(Vector3{0.5f, 0.2f, 0.6f}.Normalized()));
    RenderSettings::SetFog(storm);
    Frames(1);
    Color32 want = SkyAlong(camera_->transform->Forward(), towardsSun, skybox.GetColor("_Tint"), 1.15f, storm);
    auto shot = Shot();
    int wrong = 0;
    for (int y = 0; y < 720; y += 9)
        for (int x = 0; x < 1280; x += 9) wrong += !Near(shot->GetPixel(x, y), want, 2);
    EXPECT_EQ(wrong, 0);
    RenderSettings::SetSkybox(nullptr);
}
