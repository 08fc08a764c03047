#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture.h"

namespace engine {

// PNG and JPEG to and from textures.
class ImageConversion {
public:
    static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
    // `quality` 1..100.
    static std::vector<std::uint8_t> EncodeToJPG(const Texture2D& texture, int quality = 75);
    // Decodes PNG or JPEG bytes into the texture (which takes the picture's size) and applies
    // it; false, with the texture unchanged, when the bytes are no picture.
    static bool LoadImage(Texture2D& texture, const std::vector<std::uint8_t>& bytes);
    // Reads a PNG or JPEG file; none (and a log line) when it cannot.
    static std::unique_ptr<Texture2D> LoadFile(const std::string& path);
    // Writes bytes to a file; false (and a log line) when it cannot.
    static bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
};

}  // namespace engine
