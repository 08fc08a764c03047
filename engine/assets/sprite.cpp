/*
 * Builds sprites that own their texture or merely refer to one, and converts their pixel rect to
 * texture coordinates.
 */
#include "engine/assets/sprite.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::FromTexture(std::unique_ptr<Texture2D> texture) {
    auto sprite = std::make_unique<Sprite>();
    if (!texture) return sprite;
    sprite->rect = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // Must come before the move below, which leaves `texture` null.
    sprite->texture = texture.get();
    sprite->SetName(texture->Name());
    sprite->ownedTexture_ = std::move(texture);
    return sprite;
}

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, Vector4 border) {
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = texture;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->border = border;
    return sprite;
}

Rect Sprite::UvRect() const {
    Texture2D* t = texture.Get();
    // Keeps the divisions below from dividing by zero. On a 128 by 64 texture, the rect 32, 0, 32,
    // 64 gives 0.25, 0, 0.25, 1.
    if (!t || t->Width() <= 0 || t->Height() <= 0) return {};
    float w = static_cast<float>(t->Width());
    float h = static_cast<float>(t->Height());
    return Rect(rect.x / w, rect.y / h, rect.width / w, rect.height / h);
}

}  // namespace engine
