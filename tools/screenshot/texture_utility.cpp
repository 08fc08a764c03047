/*
 * Works out the size for saved shots and builds new textures by copying, filling, scaling or
 * stamping a logo. Sources are left unchanged: the operations write to a fresh texture, call Apply
 * once the pixels are in, and return it as a shared pointer. Pixel work that depends on direction
 * goes through two helpers that convert rows counted from the bottom to the stored rows counted
 * from the top.
 */
#include "tools/screenshot/texture_utility.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/screen.h"

namespace {

using engine::Color32;
using engine::Texture2D;

// Pixel (x, y) counted from the bottom row.
Color32 PixelFromBottom(const Texture2D& texture, int x, int y) {
    // Mirrors the row: in a texture 10 high, bottom row 0 is stored as row 9. SetPixelFromBottom
    // uses the same formula, so a pixel read and written at the same y stays in its row.
    return texture.GetPixel(x, texture.Height() - 1 - y);
}

void SetPixelFromBottom(Texture2D& texture, int x, int y, Color32 color) {
    texture.SetPixel(x, texture.Height() - 1 - y, color);
}

// Where logo pixel (x, y) of a w x h logo lands in a W x H image, by anchor.
void PlaceLogoPixel(int anchor, int x, int y, int w, int h, int W, int H, int& column, int& row) {
    // The remainder picks left, centre or right and the quotient top, middle or bottom. Anchor 5
    // gives 2 and 1, so right and middle: a 20 x 20 logo in a 100 x 60 image covers columns 80 to
    // 99 and rows 20 to 39, counted from the bottom.
    int horizontal = anchor % 3, vertical = anchor / 3;
    column = horizontal == 0 ? x : horizontal == 1 ? x + (W - w) / 2 : x + W - w;
    row = vertical == 0 ? y + H - h : vertical == 1 ? y + (H - h) / 2 : y;
}

std::uint8_t Blend(std::uint8_t logo, std::uint8_t image, float a) {
    // A logo value of 200 over an image value of 100 with a = 0.25 gives 50 + 75 = 125. The clamp
    // matters when a exceeds 1: with a = 2 the same values give 300, stored as 255.
    float value = logo * a + image * (1 - a);
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

engine::Vector2 TextureUtility::GetFitScreenshotSize(engine::Vector2 wanted) {
    const int screenWidth = engine::Screen::width, screenHeight = engine::Screen::height;
    const long longestWanted = static_cast<long>(std::max(wanted.x, wanted.y));
    const long longestScreen = std::max(screenWidth, screenHeight);
    long width = screenWidth, height = screenHeight;
    if (longestScreen > longestWanted) {
        // The factor in twentieths: the largest multiple of 0.05 not above wanted / screen.
        long twentieths = longestWanted * 20 / longestScreen;
        // For a 1920 x 1080 screen and a wanted 1280 x 720, the factor is 1280 * 20 / 1920 = 13
        // twentieths, giving 1248 x 702; the cut to multiples of 8 then makes it 1248 x 696.
        width = screenWidth * twentieths / 20;
        height = screenHeight * twentieths / 20;
    }
    width = width / 8 * 8;
    height = height / 8 * 8;
    engine::Log::Info("Screen Size (" + std::to_string(screenWidth) + ", " + std::to_string(screenHeight) +
                      "), Target Size (" + std::to_string(width) + ", " + std::to_string(height) + ")");
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::shared_ptr<Texture2D> TextureUtility::CombineTexture(std::shared_ptr<Texture2D> source, const Texture2D* logo,
                                                          int anchor, float alpha) {
    // Without a logo the caller gets the same object back, not a copy, and a null source comes
    // back as null.
    if (!logo || !source) return source;
    // Starting from a full copy keeps the image wherever the logo does not reach.
    auto result = InstanceTexture(*source);
    const int W = source->Width(), H = source->Height();
    for (int x = 0; x < logo->Width(); ++x) {
        for (int y = 0; y < logo->Height(); ++y) {
            int column = 0, row = 0;
            PlaceLogoPixel(anchor, x, y, logo->Width(), logo->Height(), W, H, column, row);
            // A logo larger than the image yields positions outside it: 120 wide, centred on 100,
            // it starts at column -10.
            if (column < 0 || row < 0 || column >= W || row >= H) continue;
            Color32 mark = PixelFromBottom(*logo, x, y);
            Color32 image = PixelFromBottom(*source, column, row);
            float a = mark.a / 255.0f * alpha;
            SetPixelFromBottom(*result, column, row,
                               Color32{Blend(mark.r, image.r, a), Blend(mark.g, image.g, a), Blend(mark.b, image.b, a),
                                       image.a});
        }
    }
    result->Apply();
    return result;
}

std::shared_ptr<Texture2D> TextureUtility::CreateTexture(int width, int height) {
    return std::make_shared<Texture2D>(width, height);
}

std::shared_ptr<Texture2D> TextureUtility::CreateColorTexture(engine::Color color, int width, int height) {
    auto texture = CreateTexture(width, height);
    Color32 pixel = engine::Color32::From(color);
    pixel.a = 255;  // colour textures have no alpha channel
    for (int y = 0; y < texture->Height(); ++y)
        for (int x = 0; x < texture->Width(); ++x) texture->SetPixel(x, y, pixel);
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> TextureUtility::CreateColorTexture(engine::Color color, engine::Vector2 size) {
    return CreateColorTexture(color, static_cast<int>(size.x), static_cast<int>(size.y));
}

std::shared_ptr<Texture2D> TextureUtility::InstanceTexture(const Texture2D& source) {
    auto copy = CreateTexture(source.Width(), source.Height());
    copy->SetPixels(source.Width(), source.Height(), source.Pixels());
    copy->Apply();
    return copy;
}

std::shared_ptr<Texture2D> TextureUtility::ScaleTexture(const Texture2D& source, int width, int height) {
    auto result = CreateTexture(width, height);
    const int W = source.Width(), H = source.Height();
    // An empty source has no edge pixel to clamp to: the upper bound would be -1, below the lower
    // bound, which std::clamp does not allow. The new texture is returned unfilled.
    if (W == 0 || H == 0) return result;
    // Sampling a texture onto its own size would shift it half a texel: a blurred copy.
    if (W == width && H == height) {
        result->Pixels() = source.Pixels();
        result->Apply();
        return result;
    }
    for (int y = 0; y < result->Height(); ++y) {
        for (int x = 0; x < result->Width(); ++x) {
            // Bilinear at texel centres, clamped at the edges.
            float u = static_cast<float>(x) / width * W - 0.5f;
            // Scaling from 2 to 4 pixels puts positions 0 to 3 at -0.5, 0, 0.5 and 1: the first
            // clamps to source pixel 0, the third mixes pixels 0 and 1 equally.
            float v = static_cast<float>(y) / height * H - 0.5f;
            int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
            float fx = u - x0, fy = v - y0;
            auto at = [&](int px, int py) { return PixelFromBottom(source, std::clamp(px, 0, W - 1), std::clamp(py, 0, H - 1)); };
            Color32 c00 = at(x0, y0), c10 = at(x0 + 1, y0), c01 = at(x0, y0 + 1), c11 = at(x0 + 1, y0 + 1);
            auto mix = [&](std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
                // Blends along x in the lower and upper source rows, then along y between the two
                // results; the four weights add up to 1.
                float value = (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
                return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            };
            SetPixelFromBottom(*result, x, y,
                               Color32{mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g),
                                       mix(c00.b, c10.b, c01.b, c11.b), mix(c00.a, c10.a, c01.a, c11.a)});
        }
    }
    result->Apply();
    return result;
}

std::shared_ptr<Texture2D> TextureUtility::ScaleTexture(const Texture2D& source, engine::Vector2 size) {
    return ScaleTexture(source, static_cast<int>(size.x), static_cast<int>(size.y));
}
