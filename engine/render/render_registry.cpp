/*
 * Fetches the registry from the current world, which holds it as an extension.
 */
#include "engine/render/render_registry.h"

#include "engine/core/world.h"

namespace engine {

RenderRegistry& RenderRegistry::Current() { return World::Current().Extension<RenderRegistry>(); }

}  // namespace engine
