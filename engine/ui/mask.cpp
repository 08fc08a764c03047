/*
 * Registers the component and exposes its one setting to reflection.
 */
#include "engine/ui/mask.h"

#include "engine/core/reflection.h"

namespace engine {

ENGINE_REGISTER(Mask)

void Mask::Reflect(TypeBuilder<Mask>& t) { t.Field("showMaskGraphic", &Mask::showMaskGraphic); }

}  // namespace engine
