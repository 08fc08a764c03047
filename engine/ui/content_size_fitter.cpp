/*
 * Resizes its own rect to the size the layout utility reports, one axis at a time, leaving
 * unconstrained axes as they are.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/reflection.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(ContentSizeFitter)

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::Awake() { LayoutRebuilder::Track(this); }

void ContentSizeFitter::SetLayout() {
    auto* rect = ComponentCast<RectTransform>(transform);
    if (!rect) return;
    FitMode fits[2] = {horizontalFit, verticalFit};
    // Axis 0 is horizontal, 1 vertical. The width is applied before the height is measured, so a
    // height that depends on the width is measured against the new one.
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == FitMode::Unconstrained) continue;
        float size = fits[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                    : LayoutUtility::GetPreferredSize(rect, axis);
        rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
    }
}

}  // namespace engine
