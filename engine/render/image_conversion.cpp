/*
 * Converts between textures and encoded picture bytes through the stb libraries, and moves such
 * bytes to and from files. Encoding checks the texture, then lets stb hand its output to
 * AppendBytes; loading decodes to four channels and gives the result to the texture. The encoders
 * return an empty vector on failure, so check it before WriteFile, which would write an empty file
 * and report success.
 */
#include "engine/render/image_conversion.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

// The callback stb writes through. It may come several times for one picture, so each chunk goes
// after the last; `context` is the output vector.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Guards stb, which reads width * height * 4 bytes without knowing the buffer's size: a 2 x 3
// texture must hold exactly 24.
bool Encodable(const Texture2D& texture) {
    return texture.Width() > 0 && texture.Height() > 0 &&
           texture.Pixels().size() == static_cast<size_t>(texture.Width()) * texture.Height() * 4;
}

}  // namespace

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    std::vector<std::uint8_t> out;
    if (!Encodable(texture)) {
        Log::Error("EncodeToPNG: the texture " + texture.Name() + " has no pixels");
        return out;
    }
    stbi_write_png_to_func(AppendBytes, &out, texture.Width(), texture.Height(), 4, texture.Pixels().data(),
                           texture.Width() * 4);
    return out;
}

std::vector<std::uint8_t> ImageConversion::EncodeToJPG(const Texture2D& texture, int quality) {
    std::vector<std::uint8_t> out;
    if (!Encodable(texture)) {
        Log::Error("EncodeToJPG: the texture " + texture.Name() + " has no pixels");
        return out;
    }
    // JPEG has no alpha, so stb skips the fourth channel. A quality of 0 becomes 1 and 150 becomes
    // 100.
    stbi_write_jpg_to_func(AppendBytes, &out, texture.Width(), texture.Height(), 4, texture.Pixels().data(),
                           std::clamp(quality, 1, 100));
    return out;
}

bool ImageConversion::LoadImage(Texture2D& texture, const std::vector<std::uint8_t>& bytes) {
    // stb takes the length as an int, so a larger buffer is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the size below does not depend on
    // `channels`.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                            &channels, 4);
    if (!pixels) return false;
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    if (!texture.SetPixels(width, height, std::move(rgba))) return false;
    texture.Apply();
    return true;
}

std::unique_ptr<Texture2D> ImageConversion::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = std::make_unique<Texture2D>();
    if (!in.good() && !in.eof()) bytes.clear();
    if (!LoadImage(*texture, bytes)) {
        Log::Error("Not a PNG or JPEG picture: " + path + (stbi_failure_reason() ? std::string(" (") + stbi_failure_reason() + ")" : ""));
        return nullptr;
    }
    return texture;
}

bool ImageConversion::WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        Log::Error("Could not write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
