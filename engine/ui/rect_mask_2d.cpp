/*
 * Registers the component; it has no fields to reflect.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/core/reflection.h"

namespace engine {

ENGINE_REGISTER(RectMask2D)

void RectMask2D::Reflect(TypeBuilder<RectMask2D>&) {}

}  // namespace engine
