#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"

namespace engine {

// A picture in memory: RGBA8 pixels, rows from the top (as image files store them). The renderer
// keeps its GPU copy in `rendererData` and uploads again whenever `version` moved on.
class Texture2D : public Object {
public:
    Texture2D() = default;
    // Transparent black pixels; negative sizes count as zero.
    Texture2D(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // width * height * 4 bytes.
    std::vector<std::uint8_t>& Pixels() { return pixels_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    // Replaces size and pixels; false (and the texture unchanged) when the byte count does not match.
    bool SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // Out-of-range coordinates read transparent black and write nothing.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Marks the pixels as changed, for the renderer.
    void Apply() { ++version_; }
    std::uint64_t Version() const { return version_; }

    // Opaque slot for the renderer's GPU handle; released with the texture.
    std::shared_ptr<void> rendererData;

protected:
    // A size with no pixels in memory, for pictures that live on the graphics card only (reads
    // give transparent black until pixels are set).
    struct SizeOnly {};
    Texture2D(int width, int height, SizeOnly);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
