#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn in a canvas over its RectTransform. The renderer draws FinalColor() over
// GetRectTransform()->ScreenRect(); the event system hits graphics with `raycastTarget`.
class Graphic : public Behaviour {
    ENGINE_COMPONENT(Graphic, Behaviour)
public:
    Color color = Color::White();
    bool raycastTarget = true;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // Multiplier set by selectables' colour transitions (not saved in content).
    void SetTint(Color value) { tint_ = value; }
    Color Tint() const { return tint_; }
    // Alpha multiplier for show/hide fades such as a toggle's check mark (not saved in content).
    void SetCrossFadeAlpha(float value) { crossFadeAlpha_ = value; }
    float CrossFadeAlpha() const { return crossFadeAlpha_; }

    // color x tint, alpha also multiplied by the cross-fade alpha and the canvas groups above.
    Color FinalColor();
    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas above (or on) this object; none outside a canvas.
    Canvas* GetCanvas() const;
    // Whether a screen point hits this graphic (its rect, inside every clipping mask above).
    virtual bool Raycast(Vector2 screenPoint);
    // Size the layout asks for when nothing overrides it: none for plain graphics.
    virtual Vector2 PreferredSize() { return {0, 0}; }

    void Awake() override;

    // Intersection of the screen rects of the masks above this graphic; false when none clips.
    bool ClipRect(Rect& clip);

private:
    Color tint_ = Color::White();
    float crossFadeAlpha_ = 1;
};

}  // namespace engine
