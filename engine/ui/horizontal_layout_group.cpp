/*
 * Registers the row layout, which reflects no fields of its own.
 */
#include "engine/ui/horizontal_layout_group.h"

namespace engine {

ENGINE_REGISTER(HorizontalLayoutGroup)

void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>&) {}

}  // namespace engine
