/*
 * Turns a saved file into a sprite on demand and holds it until Dispose. Load goes from path to
 * texture to sprite and reuses a texture or sprite already in memory; Dispose clears everything
 * but the path.
 */
#include "tools/screenshot/screenshot_data.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/image_conversion.h"

namespace MobileScreenshot {

const std::shared_ptr<ScreenshotData>& ScreenshotData::Empty() {
    static const auto empty = std::make_shared<ScreenshotData>();
    return empty;
}

bool ScreenshotData::Same(const ScreenshotData* a, const ScreenshotData* b) {
    if (!a || !b) return a == b;
    return a->path == b->path;
}

std::string ScreenshotData::shotFileName() const {
    size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

engine::Sprite* ScreenshotData::Load(const MobileScreenshotManager*) {
    // A sprite counts as current only while it shows the present tex; once tex has been replaced,
    // a new sprite is built below.
    if (sprite && tex && sprite->texture.Get() == tex.get()) return sprite.get();
    // With the error_code overload a failed lookup comes back as false instead of throwing.
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) return nullptr;
    if (!tex && !undecodable_) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto decoded = std::make_shared<engine::Texture2D>();
        // Decoding gives the texture the picture's own size, whatever size was asked for.
        if (engine::ImageConversion::LoadImage(*decoded, bytes)) tex = decoded;
        else undecodable_ = true;
    }
    if (!tex) return sprite.get();
    sprite = engine::Sprite::Create(tex.get(), engine::Rect{0, 0, static_cast<float>(tex->Width()),
                                                           static_cast<float>(tex->Height())});
    return sprite.get();
}

void ScreenshotData::Dispose() {
    // The sprite goes first because it refers to the texture.
    sprite.reset();
    tex.reset();
    // Clearing the flag lets the next Load try the file again.
    undecodable_ = false;
}

}  // namespace MobileScreenshot
