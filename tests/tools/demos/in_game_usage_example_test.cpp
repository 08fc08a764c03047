// The composite-map demo scene: clicks on the crate pick a region through the layout map, the
// Editor window's controls change that region's colour and reflection and re-render the maps.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen.h"
#include "tests/support/scene_fixture.h"
#include "tools/demos/in_game_usage_example.h"

namespace {

using engine::Rect;
using engine::Vector2;

// Stands in for the window's immediate-mode controls: records labels, holds buttons and moves
// sliders as a test asks (sliders are counted in drawing order within a frame).
class ScriptedGui : public engine::Gui::Backend {
public:
    // Holds one frame's labels only, since BeginFrame empties it; Shows therefore answers for the
    // latest frame.
    std::vector<std::string> labels;
    // Caption of the repeat buttons to report as held. It matches by text, so every button with
    // that caption counts as held in each frame until this changes.
    std::string held;
    // Slider number to the value it reports. An entry applies in every frame until it is removed,
    // and a slider without one hands back the value it was given, as if untouched.
    std::map<int, float> sliderValues;
    // Number of the next slider. Without the reset in BeginFrame the count would run on and the
    // keys of sliderValues would match in the first frame only.
    int slider = 0;
    void BeginFrame() {
        labels.clear();
        slider = 0;
    }
    void Label(Rect, const std::string& text) override { labels.push_back(text); }
    bool Button(Rect, const std::string&) override { return false; }
    bool RepeatButton(Rect, const std::string& text) override { return text == held; }
    bool Toggle(Rect, bool value, const std::string&) override { return value; }
    float HorizontalSlider(Rect, float value, float, float) override {
        // The count advances for unscripted sliders too, which keeps the numbers tied to drawing
        // order.
        auto it = sliderValues.find(slider++);
        return it == sliderValues.end() ? value : it->second;
    }
    Rect Window(int id, Rect rect, const std::function<void(int)>& contents, const std::string&) override {
        // Runs the contents inside the call, so a window's labels and sliders are recorded in the
        // frame that draws it.
        if (contents) contents(id);
        return rect;
    }
    bool Shows(const std::string& text) const { return std::find(labels.begin(), labels.end(), text) != labels.end(); }
};

class InGameUsageExampleTest : public testing_support::SceneFixture {
protected:
    // The backend goes in before the scene loads, so the first frame already draws into `gui`. The
    // objects are looked up after that frame.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Gui::SetBackend(&gui);
        LoadScene("CompositeMapDemo");
        Frame();
        example = engine::GameObject::Find("Example")->GetComponent<InGameUsageExample>();
        crate = engine::GameObject::Find("Crate")->transform;
    }
    void TearDown() override {
        // `gui` is a member and dies with the fixture, so the global pointer to it has to be
        // dropped here.
        engine::Gui::SetBackend(nullptr);
        SceneFixture::TearDown();
    }
    void Frame() {
        gui.BeginFrame();
        Step();
    }
    // Where a point of the crate's front face (-z, in the crate's own units) is on screen.
    Vector2 OnFront(float x, float y) const {
        // In a cube one unit wide, the front face spans -0.5 to 0.5 in x and y, so (0, 0) is its
        // middle and x = 0.45 lies just inside the edge. The point goes from crate space to world
        // space to screen.
        const auto p = engine::Camera::Main()->WorldToScreenPoint(crate->TransformPoint({x, y, -0.5f}));
        return {p.x, p.y};
    }
    // Press and release get a frame each, so that both changes of the button are seen. One more
    // frame passes before a test reads the labels.
    void Click(Vector2 at, Vector2 releaseAt) {
        engine::Input::SetMouse(at, 0, true);
        Frame();
        engine::Input::SetMouse(releaseAt, 0, false);
        Frame();
        Frame();
    }
    void Click(Vector2 at) { Click(at, at); }
    // Needs a selection: the index is -1 without one, and the cast would turn that into a huge
    // number.
    const CompositeMapLayer& DiffuseLayer() const {
        return example->Diffuse()->Layers[static_cast<size_t>(example->SelectedDiffuseLayer)];
    }

    ScriptedGui gui;
    InGameUsageExample* example = nullptr;
    engine::Transform* crate = nullptr;
};

TEST_F(InGameUsageExampleTest, AClickPicksTheRegionUnderThePointer) {
    ExpectNothingLoggedAbove(engine::LogLevel::Info);
    EXPECT_TRUE(gui.Shows("Click on model to select texture region"));
    auto* material = crate->gameObject->GetComponent<engine::Renderer>()->SharedMaterial();
    // Compares the texture's identity, not its pixels. Since the crate uses the output texture
    // itself, a later render into it shows without touching the material.
    EXPECT_EQ(material->MainTexture(), example->Diffuse()->OutputTexture.Get()) << "the crate shows the diffuse map";

    Click(OnFront(0, 0));
    EXPECT_EQ(example->SelectedLayoutLayer, 2) << "the emblem in the middle";
    // The maps number their layers differently: layout layer 2 goes with diffuse layer 3 but
    // reflection layer 2. An index from one map must not be used in another.
    EXPECT_EQ(example->SelectedDiffuseLayer, 3);
    EXPECT_EQ(example->SelectedReflectionLayer, 2);
    EXPECT_TRUE(gui.Shows("Diffuse") && gui.Shows("Metallic") && gui.Shows("Smoothness"));
    auto* preview = engine::GameObject::Find("Canvas/SelectedMask");
    ASSERT_NE(preview, nullptr) << "the selected region's mask is shown";
    EXPECT_EQ(preview->GetComponent<engine::RawImage>()->texture.Get(), example->Layout->Layers[2].Mask.Get());

    Click(OnFront(0.3f, 0.3f));
    EXPECT_EQ(example->SelectedLayoutLayer, 1) << "the panel";
    Click(OnFront(0.45f, 0));
    EXPECT_EQ(example->SelectedLayoutLayer, 0) << "the frame";

    Click({20, 700});  // inside the Editor window: nothing changes
    EXPECT_EQ(example->SelectedLayoutLayer, 0);
    Click({1200, 600});  // empty space clears it
    EXPECT_EQ(example->SelectedLayoutLayer, -1);
    EXPECT_EQ(example->SelectedDiffuseLayer, -1);
    EXPECT_TRUE(gui.Shows("Click on model to select texture region"));
    EXPECT_EQ(engine::GameObject::Find("Canvas/SelectedMask"), nullptr) << "hidden without a selection";
}

TEST_F(InGameUsageExampleTest, ADragIsNoClick) {
    const Vector2 at = OnFront(0, 0);
    engine::Input::SetMouse(at, 0, true);
    Frame();
    // Press and release stay on the crate's middle, where a click would select the emblem, so the
    // 6 pixels of movement alone must rule it out.
    engine::Input::SetMouse(at + Vector2(6, 0), 0, true);
    Frame();
    engine::Input::SetMouse(at + Vector2(6, 0), 0, false);
    Frame();
    Frame();
    EXPECT_EQ(example->SelectedLayoutLayer, -1);
}

TEST_F(InGameUsageExampleTest, TheEditorChangesTheRegionAndRendersAtOnce) {
    Click(OnFront(0.3f, 0.3f));
    ASSERT_EQ(example->SelectedDiffuseLayer, 2);
    const engine::Texture2D& diffuse = *example->Diffuse()->OutputTexture;
    const auto before = diffuse.GetPixel(200, 200);

    // Slider 0 sets Mul.r and slider 1 sets Mul.g. Red starts at 0.995, so that a single step of
    // 0.01 would already pass 1.
    gui.sliderValues = {{0, 0.995f}, {1, 0.1f}, {2, 0.1f}};
    Frame();
    EXPECT_FLOAT_EQ(DiffuseLayer().Mul.r, 0.995f);
    EXPECT_NE(diffuse.GetPixel(200, 200), before) << "re-rendered at once";
    // Scripted values would be handed back in every frame and work against the buttons tested
    // next.
    gui.sliderValues.clear();
    gui.held = "+";
    Frame();
    // Two held frames add 0.01 each: green goes from 0.1 to 0.12, while red would reach 1.005 and
    // is held at 1.
    Frame();
    EXPECT_FLOAT_EQ(DiffuseLayer().Mul.r, 1) << "stops at 1";
    EXPECT_NEAR(DiffuseLayer().Mul.g, 0.12f, 1e-5f);
    gui.held = "-";
    // Twenty steps take off 0.2, more than the 0.12 that is there, so the lower limit is reached
    // with frames to spare.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NEAR(DiffuseLayer().Mul.g, 0, 1e-5f) << "not below 0";
    EXPECT_FLOAT_EQ(DiffuseLayer().Mul.a, 1) << "alpha untouched";
    // Editing works on the map from Diffuse(), which is separate from the stored
    // DiffuseCompositeMap.
    EXPECT_FLOAT_EQ(example->DiffuseCompositeMap->Layers[2].Mul.g, 0.55f) << "the stored map stays as it is";

    gui.held.clear();
    gui.sliderValues = {{3, 0.7f}, {4, 0.35f}};  // metallic, then smoothness
    Frame();
    const auto& reflection = example->Reflection()->Layers[static_cast<size_t>(example->SelectedReflectionLayer)];
    // The metallic value fills red, green and blue, and smoothness goes into alpha. In bytes, 0.7
    // * 255 = 178.5 is stored as 178 and 0.35 * 255 = 89.25 as 89.
    EXPECT_EQ(reflection.Mul, engine::Color(0.7f, 0.7f, 0.7f, 0.35f));
    EXPECT_EQ(example->Reflection()->OutputTexture->GetPixel(200, 200), (engine::Color32{178, 178, 178, 89}));
}

}  // namespace
