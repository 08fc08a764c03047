#pragma once
#include "engine/assets/texture.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace engine {

// A whole texture (or the part `uvRect` selects, in 0..1 from the bottom left) over the rect.
class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage, Graphic)
public:
    Ref<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};

    void SetTexture(Texture2D* value) { texture = value; }
    Vector2 PreferredSize() override;
};

}  // namespace engine
