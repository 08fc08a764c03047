// Pictures under Resources/ load as textures, and as sprites covering the whole picture
// (Resources::Load<Sprite>("Icon/car1")), headless too, so layout knows their sizes.
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/render/image_conversion.h"

namespace engine {
namespace {

const std::vector<std::string> kPictureExtensions = {".png", ".jpg", ".jpeg", ".PNG", ".JPG"};

const bool kRegistered = [] {
    Resources::RegisterLoader(typeid(Texture2D), kPictureExtensions,
                              [](const std::string& file) -> std::unique_ptr<Object> {
                                  return ImageConversion::LoadFile(file);
                              });
    Resources::RegisterLoader(typeid(Sprite), kPictureExtensions,
                              [](const std::string& file) -> std::unique_ptr<Object> {
                                  auto texture = ImageConversion::LoadFile(file);
                                  if (!texture) return nullptr;
                                  return Sprite::FromTexture(std::move(texture));
                              });
    return true;
}();

}  // namespace
}  // namespace engine
