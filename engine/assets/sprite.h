#pragma once
#include <memory>

#include "engine/assets/texture.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

// A region of a texture drawn by user-interface images. `rect` is in texture pixels from the
// bottom left; `pivot` is normalized within the rect; `border` (left, bottom, right, top) in
// pixels keeps the edges of sliced images unstretched.
class Sprite : public Object {
public:
    Ref<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;

    // A sprite covering the whole texture, which it owns from now on (how loaders make them).
    static std::unique_ptr<Sprite> FromTexture(std::unique_ptr<Texture2D> texture);
    // A sprite over part of a texture someone else owns.
    static std::unique_ptr<Sprite> Create(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          Vector4 border = {});

    // The rect as texture coordinates (0..1, from the bottom left); all zero without a texture.
    Rect UvRect() const;
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }

private:
    std::unique_ptr<Texture2D> ownedTexture_;
};

}  // namespace engine
