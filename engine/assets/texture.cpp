/*
 * Keeps pixels as four bytes each, row after row, and checks reads and writes against both the
 * size and the buffer length, since a texture can have a size without pixels.
 */
#include "engine/assets/texture.h"

#include <algorithm>

namespace engine {

// width_ and height_ are declared before pixels_, so the buffer is sized from the clamped values.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

Texture2D::Texture2D(int width, int height, SizeOnly) : width_(std::max(0, width)), height_(std::max(0, height)) {}

bool Texture2D::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width < 0 || height < 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    Apply();
    return true;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32{0, 0, 0, 0};
    // With a width of 4, x 1 and y 2 give (2 * 4 + 1) * 4 = 36, the red byte.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    if (i + 4 > pixels_.size()) return Color32{0, 0, 0, 0};
    return Color32{pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

// Leaves the version alone, so one Apply after a batch of writes announces them all.
void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    if (i + 4 > pixels_.size()) return;
    pixels_[i] = color.r;
    pixels_[i + 1] = color.g;
    pixels_[i + 2] = color.b;
    pixels_[i + 3] = color.a;
}

}  // namespace engine
