/*
 * Registers the raw image and derives its natural size from the texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/reflection.h"

namespace engine {

ENGINE_REGISTER(RawImage)

void RawImage::Reflect(TypeBuilder<RawImage>& t) {
    t.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

Vector2 RawImage::PreferredSize() {
    Texture2D* t = texture.Get();
    if (!t) return {0, 0};
    // Counts just the selected part: a 256x128 texture with a uvRect 0.5 wide and 1 high prefers
    // 128x128.
    return {static_cast<float>(t->Width()) * uvRect.width, static_cast<float>(t->Height()) * uvRect.height};
}

}  // namespace engine
