/*
 * Builds render textures from small JSON descriptions and holds the active target that pixel reads
 * use. A static initializer registers the loader with Resources. The active target is one variable
 * shared by the whole program, set through SetActive.
 */
#include "engine/render/render_texture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace engine {
namespace {

Ref<RenderTexture> active;

// Resources/PATH.rendertexture.json: {"width": 512, "height": 512, "depth": 24}.
std::unique_ptr<Object> LoadRenderTexture(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Exceptions are off and comments allowed. Malformed text, or the empty text of a file that
    // did not open, gives a discarded value rather than an object, so number() falls back and the
    // size check refuses the file.
    auto document = nlohmann::json::parse(buffer.str(), nullptr, false, true);
    // Takes whole numbers only: 512.0 or "512" gives the fallback.
    auto number = [&](const char* key, int fallback) {
        return document.is_object() && document.contains(key) && document[key].is_number_integer()
                   ? document[key].get<int>()
                   : fallback;
    };
    int width = number("width", 0), height = number("height", 0);
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Log::Error(file + ": a render texture needs a width and height of 1 to 8192");
        return nullptr;
    }
    return std::make_unique<RenderTexture>(width, height, number("depth", 24));
}

const bool kRegistered = [] {
    Resources::RegisterLoader(typeid(RenderTexture), {".rendertexture.json"}, LoadRenderTexture);
    return true;
}();

}  // namespace

// Its pixels live on the graphics card; reading them back goes through ScreenCapture.
RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture2D(width, height, SizeOnly{}), depth_(depth) {
    SetName("RenderTexture");
}

RenderTexture* RenderTexture::Active() { return active.Get(); }
void RenderTexture::SetActive(RenderTexture* texture) { active = texture; }

}  // namespace engine
