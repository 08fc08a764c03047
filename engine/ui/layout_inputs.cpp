/*
 * Condenses what a layout controller's result depends on into one 64-bit digest, so a change can
 * be noticed by comparing numbers without running the layout. Of starts with the controller and
 * its rect, then follows one of two paths: a size fitter adds its own object's sizes, and a group
 * adds its settings and its direct children. A setting that affects layout has to be added here as
 * well, or changing it leaves the digest as it was.
 */
#include "engine/ui/layout_inputs.h"

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// A disabled component counts as absent, so switching one on or off changes what is added.
template <typename T>
T* FirstEnabled(GameObject* object) {
    return object->FindComponent<T>([](T& c) { return c.Enabled(); });
}

void AddRectFields(LayoutInputs& in, RectTransform* rect) {
    // These are the fields that SetChildAlongAxis writes, so a child's digest inputs also change
    // when a layout pass moves or resizes it.
    in.Add(rect->anchorMin);
    in.Add(rect->anchorMax);
    in.Add(rect->pivot);
    in.Add(rect->sizeDelta);
    in.Add(rect->anchoredPosition);
}

// What LayoutUtility reads of an object: its layout element, its group (whose own digest covers
// its children) and its graphic's size.
void AddLayoutSizes(LayoutInputs& in, GameObject* object) {
    LayoutElement* element = FirstEnabled<LayoutElement>(object);
    // Added even when null, so gaining or losing the component registers by itself.
    in.Add(element);
    if (element) {
        in.Add(element->ignoreLayout);
        in.Add(element->minWidth);
        in.Add(element->minHeight);
        in.Add(element->preferredWidth);
        in.Add(element->preferredHeight);
        in.Add(element->flexibleWidth);
        in.Add(element->flexibleHeight);
    }
    in.Add(FirstEnabled<LayoutGroup>(object));
    Graphic* graphic = FirstEnabled<Graphic>(object);
    in.Add(graphic);
    if (!graphic) return;
    // A text's size is measured from its characters; the inputs of the measure are cheaper to
    // compare than the measure itself.
    if (auto* text = ComponentCast<Text>(graphic)) {
        // Other text properties that come to affect the measured size need adding here.
        in.Add(text->text);
        in.Add(text->fontSize);
        in.Add(text->supportRichText);
    } else {
        in.Add(graphic->PreferredSize());
    }
}

void AddGroupSettings(LayoutInputs& in, LayoutGroup* group) {
    in.Add(group->padding);
    in.Add(group->childAlignment);
    // Covers rows and columns alike through their shared base. A group of another kind contributes
    // only its padding and alignment.
    if (auto* line = ComponentCast<HorizontalOrVerticalLayoutGroup>(group)) {
        in.Add(line->spacing);
        in.Add(line->childForceExpandWidth);
        in.Add(line->childForceExpandHeight);
        in.Add(line->childControlWidth);
        in.Add(line->childControlHeight);
    } else if (auto* grid = ComponentCast<GridLayoutGroup>(group)) {
        in.Add(grid->startCorner);
        in.Add(grid->startAxis);
        in.Add(grid->cellSize);
        in.Add(grid->spacing);
        in.Add(grid->constraint);
        in.Add(grid->constraintCount);
    }
}

}  // namespace

std::uint64_t LayoutInputs::Of(Behaviour* controller, std::uint64_t epoch) {
    LayoutInputs in;
    // A new epoch value changes the input even when everything else is the same.
    in.Add(epoch);
    in.Add(controller);
    auto* rect = ComponentCast<RectTransform>(controller->transform);
    in.Add(rect);
    // Without a rect there is nothing to measure, so only the epoch and the identities count.
    if (!rect) return in.Digest();
    in.Add(rect->GetRect().Size());
    AddRectFields(in, rect);
    if (auto* fitter = ComponentCast<ContentSizeFitter>(controller)) {
        in.Add(fitter->horizontalFit);
        in.Add(fitter->verticalFit);
        // Stretched anchors make the rect's size depend on its parent's.
        in.Add(rect->ParentSize());
        AddLayoutSizes(in, controller->gameObject);
        return in.Digest();
    }
    auto* group = ComponentCast<LayoutGroup>(controller);
    if (!group) return in.Digest();
    AddGroupSettings(in, group);
    for (Transform* child : rect->Children()) {
        in.Add(child);
        GameObject* object = child->gameObject;
        // Added before the skip below, so showing or hiding a child registers while an inactive
        // child's sizes do not.
        in.Add(object->ActiveInHierarchy());
        auto* childRect = ComponentCast<RectTransform>(child);
        if (!childRect || !object->ActiveInHierarchy()) continue;
        AddRectFields(in, childRect);
        AddLayoutSizes(in, object);
    }
    return in.Digest();
}

}  // namespace engine
