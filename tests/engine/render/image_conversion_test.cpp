// Pictures: PNG and JPEG encoding round trips, refusing bytes that are no picture, textures and
// whole-picture sprites from Resources, and headless screen captures.
#include "engine/render/image_conversion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/screen.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

// A 4x3 picture whose pixels all differ, top row red.
std::unique_ptr<Texture2D> Sample() {
    auto texture = std::make_unique<Texture2D>(4, 3);
    // Row 0 is the top. Pixel (3, 2), for example, becomes (120, 120, 23, 225). Alpha falls by 10
    // per column, so a round trip that lost alpha would show.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, Color32{static_cast<std::uint8_t>(y == 0 ? 255 : 40 * x),
                                           static_cast<std::uint8_t>(60 * y), static_cast<std::uint8_t>(20 + x),
                                           static_cast<std::uint8_t>(255 - 10 * x)});
    return texture;
}

class ImageConversionTest : public testing_support::SceneFixture {};

TEST_F(ImageConversionTest, Png_RoundTripsEveryPixelAndItsSize) {
    auto original = Sample();
    auto bytes = ImageConversion::EncodeToPNG(*original);
    // The PNG signature alone takes eight bytes, with the letters PNG from the second byte on. The
    // size is asserted first so that indexing the bytes stays in range.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    Texture2D decoded;
    ASSERT_TRUE(ImageConversion::LoadImage(decoded, bytes));
    EXPECT_EQ(decoded.Width(), 4);
    EXPECT_EQ(decoded.Height(), 3);
    EXPECT_EQ(decoded.Pixels(), original->Pixels());
}

TEST_F(ImageConversionTest, Jpeg_KeepsColoursCloseAndDropsAlpha) {
    // JPEG is lossy, so the picture is one flat colour, without edges to smear, and the channels
    // are compared within 3 steps.
    Texture2D flat(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) flat.SetPixel(x, y, Color32{200, 100, 50, 255});
    auto bytes = ImageConversion::EncodeToJPG(flat, 100);
    ASSERT_GT(bytes.size(), 2u);
    // FF D8 is the marker that opens a JPEG stream.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    Texture2D decoded;
    ASSERT_TRUE(ImageConversion::LoadImage(decoded, bytes));
    Color32 c = decoded.GetPixel(8, 8);
    EXPECT_NEAR(c.r, 200, 3);
    EXPECT_NEAR(c.g, 100, 3);
    EXPECT_NEAR(c.b, 50, 3);
    EXPECT_EQ(c.a, 255);
}

TEST_F(ImageConversionTest, LoadImage_RefusesBytesThatAreNoPictureAndKeepsTheTexture) {
    auto texture = Sample();
    // `auto` makes a copy here, so the later comparison is against the pixels as they were and not
    // against the texture itself.
    auto before = texture->Pixels();
    // No bytes, bytes of no known format, and a PNG signature cut short: the last starts correctly
    // but holds no picture.
    const std::vector<std::vector<std::uint8_t>> broken = {{}, {1, 2, 3}, {0x89, 'P', 'N', 'G', 0, 0}};
    for (const auto& bytes : broken) {
        EXPECT_FALSE(ImageConversion::LoadImage(*texture, bytes));
        EXPECT_EQ(texture->Pixels(), before);
    }
    Texture2D empty;
    EXPECT_TRUE(ImageConversion::EncodeToPNG(empty).empty());
    EXPECT_TRUE(Logged().Contains("has no pixels"));
}

TEST_F(ImageConversionTest, Resources_LoadPicturesAsTexturesAndWholeSprites) {
    std::string content = testing_support::MakeTempDir("missions-images");
    std::filesystem::create_directories(content + "/Resources/Icon");
    ASSERT_TRUE(ImageConversion::WriteFile(content + "/Resources/Icon/car1.png", ImageConversion::EncodeToPNG(*Sample())));
    ASSERT_TRUE(ImageConversion::WriteFile(content + "/Resources/Icon/photo.jpg",
                                           ImageConversion::EncodeToJPG(*Sample(), 90)));
    ASSERT_TRUE(ImageConversion::WriteFile(content + "/Resources/Icon/broken.png", {1, 2, 3}));
    MakeWorld(content);
    auto* texture = Resources::Load<Texture2D>("Icon/car1");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->GetPixel(0, 0).r, 255);
    // The same path gives a texture or a sprite depending on the type asked for. The sprite's rect
    // is in pixels, 4 by 3, while its UV rect runs from 0 to 1.
    auto* sprite = Resources::Load<Sprite>("Icon/car1");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->rect, Rect(0, 0, 4, 3));
    EXPECT_EQ(sprite->UvRect(), Rect(0, 0, 1, 1));
    EXPECT_NE(Resources::Load<Texture2D>("Icon/photo"), nullptr);
    EXPECT_EQ(Resources::Load<Texture2D>("Icon/broken"), nullptr);
    EXPECT_TRUE(Logged().Contains("Not a PNG or JPEG picture"));
    // The world is let go before its content folder is deleted. The error_code overload keeps a
    // failed deletion from throwing.
    world_.reset();
    std::error_code error;
    std::filesystem::remove_all(content, error);
}

TEST_F(ImageConversionTest, ScreenCapture_HeadlessGivesABlackFrameOfTheScreensSize) {
    Screen::SetSize(320, 180);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    // The size is put back before the checks, since a failed ASSERT leaves the test at once and
    // would skip it.
    Screen::SetSize(1280, 720);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), 320);
    EXPECT_EQ(shot->Height(), 180);
    EXPECT_EQ(shot->GetPixel(100, 100), (Color32{0, 0, 0, 255}));
    // Reading into a smaller texture copies what fits and leaves the rest.
    Texture2D small(4, 4);
    // The target corner counts from the bottom left, while GetPixel counts rows from the top. From
    // (2, 2) only 2 by 2 pixels fit, which are columns 2 and 3 of rows 0 and 1. Alpha tells copied
    // black (255) from untouched pixels (0).
    ScreenCapture::ReadPixels(small, Rect(0, 0, 8, 8), 2, 2);
    EXPECT_EQ(small.GetPixel(3, 0), (Color32{0, 0, 0, 255}));   // top right, inside the copy
    EXPECT_EQ(small.GetPixel(0, 3), (Color32{0, 0, 0, 0}));     // bottom left, left alone
}

}  // namespace
