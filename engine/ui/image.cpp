/*
 * Works out where a sprite is drawn within a graphic's rect and which part of it shows. FilledRect
 * starts from DrawRect, which applies the aspect ratio, and then cuts the result by the clamped
 * fill amount, so a partial fill is measured on the fitted picture and not on the full rect.
 */
#include "engine/ui/image.h"

#include "engine/core/reflection.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(Image)

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetFillAmount(float value) { fillAmount = Mathf::Clamp01(value); }

// Clamps again on reading, because fillAmount is a public, reflected field that can be set without
// SetFillAmount.
float Image::FillAmount() const { return Mathf::Clamp01(fillAmount); }

Rect Image::DrawRect(Rect r) {
    RectTransform* rect = GetRectTransform();
    if (!rect) return {};
    Sprite* s = sprite.Get();
    // The size checks also keep the aspect divisions below from dividing by zero.
    if (!preserveAspect || !s || s->rect.width <= 0 || s->rect.height <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    float spriteAspect = s->rect.width / s->rect.height;
    float rectAspect = r.width / r.height;
    // Shrink along the longer side and keep the rect's pivot where it was.
    Vector2 pivot = rect->pivot;
    // A 200 by 100 sprite in a 100 by 100 rect has aspect 2 against 1, so its height becomes 50; a
    // pivot of 0.5 moves it by 25.
    if (spriteAspect > rectAspect) {
        float height = r.width / spriteAspect;
        return Rect(r.x, r.y + (r.height - height) * pivot.y, r.width, height);
    }
    float width = r.height * spriteAspect;
    return Rect(r.x + (r.width - width) * pivot.x, r.y, width, r.height);
}

Rect Image::FilledRect(Rect rect, Rect& uvWithinSprite) {
    Rect r = DrawRect(rect);
    uvWithinSprite = Rect(0, 0, 1, 1);
    if (type != Type::Filled) return r;
    float amount = FillAmount();
    if (fillMethod == FillMethod::Horizontal) {
        float width = r.width * amount;
        // The rect and its texture coordinates are cut on the same side, so the picture is
        // revealed and not squeezed: at 0.25 from the right, a 200 wide rect keeps its last 50
        // units and coordinates from 0.75 to 1.
        if (fillOrigin == 1) {
            uvWithinSprite = Rect(1 - amount, 0, amount, 1);
            return Rect(r.XMax() - width, r.y, width, r.height);
        }
        uvWithinSprite = Rect(0, 0, amount, 1);
        return Rect(r.x, r.y, width, r.height);
    }
    if (fillMethod == FillMethod::Vertical) {
        float height = r.height * amount;
        if (fillOrigin == 1) {
            uvWithinSprite = Rect(0, 1 - amount, 1, amount);
            return Rect(r.x, r.YMax() - height, r.width, height);
        }
        uvWithinSprite = Rect(0, 0, 1, amount);
        return Rect(r.x, r.y, r.width, height);
    }
    // Radial methods get the whole rect and full coordinates.
    return r;
}

Vector2 Image::PreferredSize() {
    Sprite* s = sprite.Get();
    return s ? s->rect.Size() : Vector2{0, 0};
}

}  // namespace engine
