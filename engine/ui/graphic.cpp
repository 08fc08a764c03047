/*
 * Works out a graphic's final colour, its canvas and whether a point hits it. The results are
 * computed from the hierarchy on each call, so no cached value needs refreshing when a parent
 * changes.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

ENGINE_REGISTER(Graphic)

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget).Method("SetColor", &Graphic::SetColor);
}

void Graphic::Awake() {
    RectTransform::Ensure(gameObject);
    UISystem::Current();
}

Color Graphic::FinalColor() {
    Color c = color * tint_;
    // A colour alpha of 0.8 with a cross-fade of 0.5 under a group at 0.5 ends up at 0.2.
    c.a *= crossFadeAlpha_ * CanvasGroup::StateAt(transform).alpha;
    return c;
}

RectTransform* Graphic::GetRectTransform() const { return ComponentCast<RectTransform>(transform); }

Canvas* Graphic::GetCanvas() const {
    for (Transform* t = transform; t; t = t->Parent())
        for (Canvas* canvas : t->gameObject->GetComponents<Canvas>())
            if (canvas->Enabled()) return canvas;
    return nullptr;
}

bool Graphic::ClipRect(Rect& clip) {
    bool clipped = false;
    // Starts at the parent, so a mask does not clip a graphic on its own object.
    for (Transform* t = transform ? transform->Parent() : nullptr; t; t = t->Parent()) {
        GameObject* object = t->gameObject;
        auto* mask = object->GetComponent<Mask>();
        auto* rectMask = object->GetComponent<RectMask2D>();
        bool clips = (mask && mask->Enabled()) || (rectMask && rectMask->Enabled());
        auto* rect = ComponentCast<RectTransform>(t);
        if (clips && rect) {
            Rect r = rect->ScreenRect();
            if (!clipped) {
                clip = r;
                clipped = true;
            } else {
                float xMin = std::max(clip.XMin(), r.XMin()), yMin = std::max(clip.YMin(), r.YMin());
                float xMax = std::min(clip.XMax(), r.XMax()), yMax = std::min(clip.YMax(), r.YMax());
                // Masks that do not overlap must give an empty rect, not a negative one: spans 0
                // to 100 and 150 to 200 give a minimum of 150 and a maximum of 100, raised to 150.
                clip = Rect::MinMax(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
            }
        }
        // Checked last, so a mask on the root canvas itself still counts.
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) break;
    }
    return clipped;
}

bool Graphic::Raycast(Vector2 screenPoint) {
    RectTransform* rect = GetRectTransform();
    if (!rect || !rect->ContainsScreenPoint(screenPoint)) return false;
    Rect clip;
    // `clip` is filled in only when `ClipRect` returns true, so that call has to come first.
    return !ClipRect(clip) || clip.Contains(screenPoint);
}

}  // namespace engine
