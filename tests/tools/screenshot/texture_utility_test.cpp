/*
 * Checks the texture helpers by exact pixel and size values: fitting a screenshot size to the
 * screen, stamping a logo on a picture, and scaling. The pictures are only a few pixels wide where
 * positions or blending matter, so each expected value can be worked out by hand. Of these helpers
 * only the size fitting reads the global Screen, so those tests set it first and the fixture puts
 * it back.
 */
#include "tools/screenshot/texture_utility.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/ui/screen.h"

namespace {

using engine::Color32;
using engine::Texture2D;

class TextureUtilityTest : public ::testing::Test {
protected:
    ~TextureUtilityTest() override { engine::Screen::SetSize(1280, 720); }
};

TEST_F(TextureUtilityTest, FitScreenshotSize_KeepsTheScreensShapeInMultiplesOfEight) {
    struct Case {
        int screenWidth, screenHeight;
        float wantedWidth, wantedHeight;
        float width, height;
    };
    // The longer sides are matched whichever way round the wanted size is given, and the scale
    // drops to a step of 0.05 and does not exceed 1. For 2340 x 1080, 1920 / 2340 = 0.82 becomes
    // 0.8, giving 1872 x 864. Each side then goes down to a multiple of 8, so 1366 becomes 1360.
    // The shorter side may pass the wanted one: 2560 x 1600 at 0.75 is 1920 x 1200.
    const Case kCases[] = {
        {2400, 1080, 1920, 1080, 1920, 864}, {2340, 1080, 1920, 1080, 1872, 864},
        {2560, 1600, 1920, 1080, 1920, 1200}, {1080, 2400, 1920, 1080, 864, 1920},
        {1280, 720, 1920, 1080, 1280, 720},   {1366, 768, 1920, 1080, 1360, 768},
        // 0.6 exactly: a float division would land just below it and take 0.55.
        {3200, 1440, 1920, 1080, 1920, 864},  {2400, 1080, 1080, 1920, 1920, 864},
    };
    for (const Case& c : kCases) {
        engine::Screen::SetSize(c.screenWidth, c.screenHeight);
        engine::Vector2 size = TextureUtility::GetFitScreenshotSize({c.wantedWidth, c.wantedHeight});
        EXPECT_EQ(size.x, c.width) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(size.y, c.height) << c.screenWidth << "x" << c.screenHeight;
    }
}

TEST_F(TextureUtilityTest, FitScreenshotSize_LogsBothSizes) {
    engine::LogCapture log;
    engine::Screen::SetSize(2400, 1080);
    TextureUtility::GetFitScreenshotSize({1920, 1080});
    EXPECT_TRUE(log.Contains("Screen Size (2400, 1080), Target Size (1920, 864)"));
}

// A 4 x 3 grey image and a 2 x 1 logo, to see where the logo lands (rows counted from the top here).
struct Stamp {
    std::shared_ptr<Texture2D> image = TextureUtility::CreateColorTexture(engine::Color{0.5f, 0.5f, 0.5f, 1}, 4, 3);
    Texture2D logo{2, 1};
    Stamp() {
        logo.SetPixel(0, 0, Color32{255, 0, 0, 255});
        logo.SetPixel(1, 0, Color32{0, 0, 255, 255});
    }
};

TEST_F(TextureUtilityTest, CombineTexture_PlacesTheLogoByAnchor) {
    struct Case {
        int anchor;
        int column, rowFromTop;  // where the logo's first pixel lands
    };
    // The free space is 4 - 2 = 2 columns and 3 - 1 = 2 rows. Right and lower anchors use all of
    // it, the centre half, so MiddleCenter starts at 1, 1.
    const Case kCases[] = {{TextureUtility::UpperLeft, 0, 0},   {TextureUtility::UpperRight, 2, 0},
                           {TextureUtility::MiddleCenter, 1, 1}, {TextureUtility::LowerLeft, 0, 2},
                           {TextureUtility::LowerRight, 2, 2}};
    for (const Case& c : kCases) {
        Stamp stamp;
        auto result = TextureUtility::CombineTexture(stamp.image, &stamp.logo, c.anchor, 1);
        EXPECT_EQ(result->GetPixel(c.column, c.rowFromTop), (Color32{255, 0, 0, 255})) << "anchor " << c.anchor;
        // The second, blue pixel shows that the logo is not mirrored.
        EXPECT_EQ(result->GetPixel(c.column + 1, c.rowFromTop), (Color32{0, 0, 255, 255})) << "anchor " << c.anchor;
    }
}

TEST_F(TextureUtilityTest, CombineTexture_BlendsByAlphaAndKeepsTheImagesAlpha) {
    Stamp stamp;
    // LowerRight puts the logo's red pixel exactly here, over a pixel whose alpha differs from the
    // rest.
    stamp.image->SetPixel(2, 2, Color32{100, 100, 100, 40});
    auto half = TextureUtility::CombineTexture(stamp.image, &stamp.logo, TextureUtility::LowerRight, 0.5f);
    // Red is 100 + (255 - 100) x 0.5 = 177.5, rounded to 178; green and blue fall to 50. Alpha
    // stays 40, since the logo only affects colour.
    EXPECT_EQ(half->GetPixel(2, 2), (Color32{178, 50, 50, 40}));

    auto none = TextureUtility::CombineTexture(stamp.image, &stamp.logo, TextureUtility::LowerRight, 0);
    // At zero opacity the caller still gets a new texture with equal pixels, whereas a null logo
    // hands back the very same one.
    EXPECT_NE(none.get(), stamp.image.get());
    EXPECT_EQ(none->Pixels(), stamp.image->Pixels());

    EXPECT_EQ(TextureUtility::CombineTexture(stamp.image, nullptr, 8, 1).get(), stamp.image.get());
}

TEST_F(TextureUtilityTest, CombineTexture_ClipsALogoLargerThanTheImage) {
    auto image = TextureUtility::CreateColorTexture(engine::Color{0, 0, 0, 1}, 2, 2);
    // The centred offset goes negative, (2 - 4) / 2 = -1 for the rows, so logo pixels that fall
    // outside the image have to be skipped.
    auto logo = TextureUtility::CreateColorTexture(engine::Color{1, 1, 1, 1}, 5, 4);
    auto result = TextureUtility::CombineTexture(image, logo.get(), TextureUtility::MiddleCenter, 1);
    ASSERT_EQ(result->Width(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(result->GetPixel(x, y), (Color32{255, 255, 255, 255}));
}

TEST_F(TextureUtilityTest, ScaleTexture_SizesAndSamples) {
    auto source = TextureUtility::CreateColorTexture(engine::Color{0, 1, 0, 1}, 64, 32);
    auto scaled = TextureUtility::ScaleTexture(*source, engine::Vector2{1920.7f, 864.2f});
    // The fraction is cut off, not rounded: 1920.7 gives 1920.
    EXPECT_EQ(scaled->Width(), 1920);
    EXPECT_EQ(scaled->Height(), 864);
    EXPECT_EQ(scaled->GetPixel(1000, 500), (Color32{0, 255, 0, 255}));

    // Black then white, stretched to four: bilinear at (x / 4) of the width, clamped at the edges.
    auto ramp = TextureUtility::CreateColorTexture(engine::Color{0, 0, 0, 1}, 2, 1);
    ramp->SetPixel(1, 0, Color32{255, 255, 255, 255});
    ramp->Apply();
    auto wide = TextureUtility::ScaleTexture(*ramp, 4, 1);
    std::vector<int> reds;
    for (int x = 0; x < 4; ++x) reds.push_back(wide->GetPixel(x, 0).r);
    // Output x reads the source at x / 4 x 2 - 0.5, in pixels: -0.5 is clamped to black, 0 is
    // black, 0.5 is halfway at 127.5, rounded to 128, and 1 is white.
    EXPECT_EQ(reds, (std::vector<int>{0, 0, 128, 255}));
}

TEST_F(TextureUtilityTest, ScaleTexture_ToItsOwnSizeIsAnExactCopy) {
    auto source = TextureUtility::CreateColorTexture(engine::Color{0, 0, 0, 1}, 2, 2);
    const Color32 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
    for (int i = 0; i < 4; ++i) source->SetPixel(i % 2, i / 2, colours[i]);
    source->Apply();
    // The usual sampling would read half a pixel off, at x - 0.5, and mix neighbours even at equal
    // size, so this size needs a plain copy. Four different colours, one with alpha 128, would
    // show any mixing.
    auto copy = TextureUtility::ScaleTexture(*source, 2, 2);
    ASSERT_NE(copy.get(), source.get()) << "a new texture, as for any size";
    EXPECT_EQ(copy->Pixels(), source->Pixels()) << "a shot at the window's own size is not blurred";
}

}  // namespace
