/*
 * Registers the marker type, with no fields as it holds no data.
 */
#include "vehicles/shadow_projector.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(ShadowProjector)
void ShadowProjector::Reflect(engine::TypeBuilder<ShadowProjector>&) {}
