/*
 * Answers size queries by trying sources in a fixed order and taking the first that has a value. A
 * negative LayoutElement field means unset and falls through to the group, while 0 is a real value
 * and ends the search. Disabled components are passed over as if absent.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Just the first enabled element counts: a value it leaves unset is not looked up in a second one.
// Callers check `rect` for null beforehand.
LayoutElement* ElementOf(RectTransform* rect) {
    for (LayoutElement* e : rect->gameObject->GetComponents<LayoutElement>())
        if (e->Enabled()) return e;
    return nullptr;
}

LayoutGroup* GroupOf(RectTransform* rect) {
    for (LayoutGroup* g : rect->gameObject->GetComponents<LayoutGroup>())
        if (g->Enabled()) return g;
    return nullptr;
}

Graphic* GraphicOf(RectTransform* rect) {
    for (Graphic* g : rect->gameObject->GetComponents<Graphic>())
        if (g->Enabled()) return g;
    return nullptr;
}

}  // namespace

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    if (!rect) return 0;
    if (LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->minWidth : e->minHeight;
        if (v >= 0) return v;
    }
    if (LayoutGroup* g = GroupOf(rect)) return g->MinSize(axis);
    return 0;
}

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    if (!rect) return 0;
    // The minimum is a floor for each source below: a preferred width of 50 with a minimum of 80
    // gives 80.
    float min = GetMinSize(rect, axis);
    if (LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (v >= 0) return std::max(v, min);
    }
    if (LayoutGroup* g = GroupOf(rect)) return std::max(g->PreferredSize(axis), min);
    if (Graphic* g = GraphicOf(rect)) return std::max(g->PreferredSize()[axis], min);
    return min;
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    if (!rect) return 0;
    if (LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0) return v;
    }
    if (LayoutGroup* g = GroupOf(rect)) return g->FlexibleSize(axis);
    return 0;
}

bool LayoutUtility::TakesPartInLayout(RectTransform* rect) {
    if (!rect || !rect->gameObject->ActiveInHierarchy()) return false;
    // A disabled element cannot take the object out of layout, since ElementOf skips it.
    LayoutElement* e = ElementOf(rect);
    return !(e && e->ignoreLayout);
}

}  // namespace engine
