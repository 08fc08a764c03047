// Composite maps: output sizes from the layers, the composition of masks, maps, operations and
// write masks into one texture, and maps read from content.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "tests/support/scene_fixture.h"
#include "tools/composite/composite_map.h"

namespace {

using engine::Color32;
using engine::Texture2D;
using Layer = CompositeMapLayer;

// Composes small in-memory textures into one output and reads pixels back from it. A test builds
// layers from pictures the fixture makes and owns, puts them into a map and calls Render, which
// fills OutputTexture; the expected bytes follow from the order of the layers. The last test loads
// a stored map instead. Sizes matter as much as colours, because the layers decide how large the
// output is when it is first rendered.
class CompositeMapTest : public testing_support::SceneFixture {
protected:
    // A texture of one colour, or of two: `left` on its left half and `right` on the rest.
    Texture2D* Picture(int width, int height, Color32 left, Color32 right) {
        textures_.push_back(std::make_unique<Texture2D>(width, height));
        Texture2D* t = textures_.back().get();
        // Integer division puts the odd column on the right: width 8 gives columns 0 to 3 `left`
        // and 4 to 7 `right`, while width 1 is all `right`.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) t->SetPixel(x, y, x < width / 2 ? left : right);
        return t;
    }
    Texture2D* Plain(int width, int height, Color32 colour) { return Picture(width, height, colour, colour); }

    // Owns every picture of a test. Holding them by pointer keeps the addresses returned by
    // Picture valid when the vector grows.
    std::vector<std::unique_ptr<Texture2D>> textures_;
};

TEST_F(CompositeMapTest, OutputSizeComesFromTheLargestLayer) {
    CompositeMap map;
    EXPECT_EQ(map.GetOutputFileDimensions(), engine::Vector2(1, 1));
    Layer wide;
    wide.Map = Plain(512, 256, {});
    map.Layers = {wide, Layer(Plain(128, 128, {}))};
    EXPECT_EQ(map.GetOutputFileDimensions(), engine::Vector2(512, 256));

    // The constructor argument is the mask. With 1024x16 pixels it outweighs the 16x16 map, so the
    // layer takes its size from whichever of the two is larger.
    Layer strip(Plain(1024, 16, {}));
    strip.Map = Plain(16, 16, {});
    EXPECT_EQ(strip.GetDimensions(), engine::Vector2(1024, 16));
    // Both textures stay set, so the 1x1 result comes from the flag alone.
    strip.Enabled = false;
    EXPECT_EQ(strip.GetDimensions(), engine::Vector2(1, 1));
}

TEST_F(CompositeMapTest, NoEnabledLayerGivesOneTransparentBlackPixel) {
    CompositeMap empty;
    empty.Render();
    ASSERT_NE(empty.OutputTexture, nullptr);
    EXPECT_EQ(empty.OutputTexture->Width(), 1);
    EXPECT_EQ(empty.OutputTexture->GetPixel(0, 0), (Color32{0, 0, 0, 0}));

    CompositeMap disabled;
    Layer off;
    off.Enabled = false;
    // If the flag were ignored, this white map would show up as a width of 8 and an opaque white
    // pixel.
    off.Map = Plain(8, 8, {255, 255, 255, 255});
    disabled.Layers = {off};
    disabled.Render();
    EXPECT_EQ(disabled.OutputTexture->Width(), 1);
    EXPECT_EQ(disabled.OutputTexture->GetPixel(0, 0), (Color32{0, 0, 0, 0}));
}

TEST_F(CompositeMapTest, LayersComposeThroughMasksOperationsAndWriteMasks) {
    const Color32 white{255, 255, 255, 255}, black{0, 0, 0, 255};
    CompositeMap map;
    Layer base;  // grey everywhere, from the colour alone
    base.Mul = {0.5f, 0.5f, 0.5f, 1};
    Layer red(Picture(8, 8, white, black));  // left half only: a red map tinted by Mul
    red.Map = Plain(8, 8, {255, 0, 0, 255});
    red.Mul = {1, 1, 1, 1};
    Layer darken(Picture(8, 8, white, black));  // right half (inverted mask), multiplied
    // Inverting the same left-half picture selects columns 4 to 7, so this layer and the red one
    // never touch the same pixel.
    darken.InverseMask = true;
    darken.LayerOperation = Layer::eLayerOperation::Multiply;
    darken.Mul = {0.5f, 0.5f, 0.5f, 1};
    Layer blueOnly;  // adds blue without touching the other channels
    blueOnly.LayerOperation = Layer::eLayerOperation::Add;
    // Red and green are at full strength here on purpose: if the write mask let them through, the
    // green of 0 in the left half would become 255. Only blue is written, 0.2 * 255 = 51.
    blueOnly.Mul = {1, 1, 0.2f, 0};
    blueOnly.WriteMask = {0, 0, 1, 0};
    // List order is composition order. On the right, 0.5 * 0.5 * 255 = 63.75 gives 64, and blue
    // becomes 63.75 + 51 = 114.75, so 115. With blueOnly before darken, the added blue would be
    // halved as well.
    map.Layers = {base, red, darken, blueOnly};
    map.Render();
    const Texture2D& out = *map.OutputTexture;
    ASSERT_EQ(out.Width(), 8);
    EXPECT_EQ(out.GetPixel(1, 3), (Color32{255, 0, 51, 255})) << "red map, then blue added";
    EXPECT_EQ(out.GetPixel(6, 3), (Color32{64, 64, 115, 255})) << "grey darkened by half, then blue added";

    // Kept for two comparisons: the repeated render below and the copy's render at the end.
    const auto before = out.Pixels();
    map.Render();
    EXPECT_EQ(out.Pixels(), before) << "the same layers give the same output";

    // This layer is larger than the 8x8 output that already exists. Subtracting white takes 255
    // from all four channels, alpha included, and stops at 0.
    map.Layers.push_back(Layer(Plain(64, 64, white)));
    map.Layers.back().LayerOperation = Layer::eLayerOperation::Subtract;
    map.Render();
    EXPECT_EQ(out.Width(), 8) << "the output keeps its first size";
    EXPECT_EQ(out.GetPixel(1, 3), (Color32{0, 0, 0, 0})) << "white subtracted leaves nothing";

    auto copy = map.Copy();
    // Removes the subtracting layer, so the copy holds the four layers that produced `before`. The
    // texture was cleared to zeros by the last render, so matching pixels must come from the
    // copy's own render.
    copy->Layers.pop_back();
    copy->Render();
    EXPECT_EQ(map.Layers.size(), 5u) << "the copy's layers are its own";
    EXPECT_EQ(copy->OutputTexture.Get(), map.OutputTexture.Get());
    EXPECT_EQ(out.Pixels(), before) << "but it writes the same texture";
}

TEST_F(CompositeMapTest, TheDemoLayoutIsReadFromContentAndRendersItsRegions) {
    auto* layout = engine::Resources::Load<CompositeMap>("CompositeDemo/Layout");
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->Layers.size(), 3u);
    EXPECT_NE(layout->Layers[0].Mask, nullptr);
    EXPECT_EQ(layout->Layers[2].Mul, engine::Color(0, 0, 1, 1));
    layout->Render();
    EXPECT_EQ(layout->OutputTexture->Width(), 256);
    // One pixel near the corner and one in the centre are enough to tell the regions apart; the
    // blue one matches the Mul of the third layer checked above.
    EXPECT_EQ(layout->OutputTexture->GetPixel(2, 2), (Color32{255, 0, 0, 255})) << "the frame";
    EXPECT_EQ(layout->OutputTexture->GetPixel(128, 128), (Color32{0, 0, 255, 255})) << "the emblem";
    ExpectNothingLoggedAbove(engine::LogLevel::Info);
}

}  // namespace
