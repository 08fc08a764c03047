#pragma once
#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace engine {

// A sprite (or a plain colour without one) over the rect.
class Image : public Graphic {
    ENGINE_COMPONENT(Image, Graphic)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; radial ones
    // 0 bottom, 1 right, 2 top, 3 left (Radial90: 0 bottom left, 1 top left, 2 top right,
    // 3 bottom right).

    Ref<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void SetSprite(Sprite* value) { sprite = value; }
    // Kept within [0, 1].
    void SetFillAmount(float value);
    float FillAmount() const;

    // Where the picture goes within `rect` (the graphic's rect, in whatever frame the caller
    // draws): all of it, or shrunk to the sprite's aspect about the pivot when preserved.
    Rect DrawRect(Rect rect);
    // For Filled images with a horizontal or vertical method: the visible part of DrawRect(rect)
    // and its texture coordinates within the sprite (0..1); radial fills draw with
    // fillAmount/fillOrigin/fillClockwise themselves.
    Rect FilledRect(Rect rect, Rect& uvWithinSprite);
    // The sprite's pixel size.
    Vector2 PreferredSize() override;
};

}  // namespace engine
