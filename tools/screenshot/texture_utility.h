#pragma once
#include <memory>

#include "engine/assets/texture.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

// Texture operations of the screenshot module: the size to save shots at, resizing, stamping a
// logo, and blank textures to decode into. Coordinates here count rows from the bottom, as the
// logo anchors do; textures keep their rows from the top, so the operations flip where they read.
// Every textures is RGBA8 without mip maps: the engine has no other kind.
class TextureUtility {
public:
    // Anchors, row by row from the top, as the screenshot settings number them.
    enum Anchor {
        UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
    };

    // The screen's size shrunk by the largest multiple of 0.05 that fits its longer side into the
    // longer side of `wanted` (never grown), each side then truncated to a multiple of 8. Computed
    // in whole numbers so a factor such as 0.6 is not lost to rounding. Logs both sizes.
    static engine::Vector2 GetFitScreenshotSize(engine::Vector2 wanted);
    // `source` itself without a logo; otherwise a new texture with the logo blended in at the
    // anchor (logo alpha times `alpha`; the image keeps its own alpha). Logo pixels that fall
    // outside the image are left out.
    static std::shared_ptr<engine::Texture2D> CombineTexture(std::shared_ptr<engine::Texture2D> source,
                                                             const engine::Texture2D* logo, int anchor,
                                                             float alpha);
    static std::shared_ptr<engine::Texture2D> CreateTexture(int width, int height);
    static std::shared_ptr<engine::Texture2D> CreateColorTexture(engine::Color color, int width, int height);
    static std::shared_ptr<engine::Texture2D> CreateColorTexture(engine::Color color, engine::Vector2 size);
    static std::shared_ptr<engine::Texture2D> InstanceTexture(const engine::Texture2D& source);
    // Bilinear samples of the source at (x / width, y / height), no half-pixel offset.
    static std::shared_ptr<engine::Texture2D> ScaleTexture(const engine::Texture2D& source, int width, int height);
    static std::shared_ptr<engine::Texture2D> ScaleTexture(const engine::Texture2D& source, engine::Vector2 size);
};
