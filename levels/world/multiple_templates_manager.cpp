/*
 * Registers a component type that has no fields to reflect.
 */
#include "levels/world/multiple_templates_manager.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(MultipleTemplatesManager)
void MultipleTemplatesManager::Reflect(engine::TypeBuilder<MultipleTemplatesManager>&) {}
