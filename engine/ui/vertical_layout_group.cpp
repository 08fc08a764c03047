/*
 * Registers the column layout for reflection, with no fields of its own.
 */
#include "engine/ui/vertical_layout_group.h"

namespace engine {

ENGINE_REGISTER(VerticalLayoutGroup)

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>&) {}

}  // namespace engine
