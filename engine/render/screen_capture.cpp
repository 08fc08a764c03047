/*
 * Reads drawn pixels back from the render device into textures and image files. Screenshots and
 * ReadPixels both go through Read, which asks the device for the active render texture's pixels
 * and gives opaque black when that fails. A screenshot fills a new texture and can be encoded from
 * it; ReadPixels overwrites a block of an existing one.
 */
#include "engine/render/screen_capture.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/image_conversion.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

// The pixels of `width` x `height` from (x, y) of the active target, rows from the top; black
// where nothing draws.
std::vector<std::uint8_t> Read(int x, int y, int width, int height) {
    std::vector<std::uint8_t> rgba;
    RenderDevice* device = RenderDevice::Current();
    // The size is checked as well, so callers can index width x height x 4 bytes whatever the
    // device returned.
    if (!device || !device->ReadPixels(RenderTexture::Active(), x, y, width, height, rgba) ||
        rgba.size() != static_cast<size_t>(width) * height * 4) {
        rgba.assign(static_cast<size_t>(width) * height * 4, 0);
        // Sets alpha: a 2 x 1 picture has 8 bytes, of which 3 and 7 become 255.
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    }
    return rgba;
}

}  // namespace

std::unique_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    auto texture = std::make_unique<Texture2D>();
    texture->SetPixels(Screen::width, Screen::height, Read(0, 0, Screen::width, Screen::height));
    texture->Apply();
    texture->SetName("Screenshot");
    return texture;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    auto texture = CaptureScreenshotAsTexture();
    auto bytes = path.find("png") != std::string::npos ? ImageConversion::EncodeToPNG(*texture)
                                                        : ImageConversion::EncodeToJPG(*texture, 100);
    return !bytes.empty() && ImageConversion::WriteFile(path, bytes);
}

void ScreenCapture::ReadPixels(Texture2D& into, Rect source, int destX, int destY) {
    int x = static_cast<int>(source.x), y = static_cast<int>(source.y);
    int width = static_cast<int>(source.width), height = static_cast<int>(source.height);
    // Only what lands inside the texture is read.
    width = std::min(width, into.Width() - destX);
    // With a texture 100 high and destY 90, a height of 32 becomes 10; a destY of 100 or more
    // leaves nothing and is refused below.
    height = std::min(height, into.Height() - destY);
    if (destX < 0 || destY < 0 || width <= 0 || height <= 0) {
        Log::Warning("ReadPixels: nothing of the source lands inside the texture " + into.Name());
        return;
    }
    std::vector<std::uint8_t> rgba = Read(x, y, width, height);
    auto& pixels = into.Pixels();
    // Both keep rows from the top; the destination row counts from the texture's bottom.
    for (int row = 0; row < height; ++row) {
        // Row 0 is the block's top: in a texture 100 high, with destY 10 and height 20, it goes to
        // row 70 and row 19 to row 89.
        int targetRow = into.Height() - 1 - (destY + (height - 1 - row));
        std::copy_n(rgba.begin() + static_cast<long>(row) * width * 4, width * 4,
                    pixels.begin() + (static_cast<long>(targetRow) * into.Width() + destX) * 4);
    }
}

}  // namespace engine
