/*
 * Makes the per-object layout overrides available to reflection; it holds data and no logic.
 * LayoutInputs adds these same fields to its digest, so a new one that affects layout belongs
 * there too.
 */
#include "engine/ui/layout_element.h"

#include "engine/core/reflection.h"

namespace engine {

ENGINE_REGISTER(LayoutElement)

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

}  // namespace engine
