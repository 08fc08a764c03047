/*
 * Registers the bare screen type, which reflects no fields of its own.
 */
#include "framework/ui/uiw.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(UIW)
void UIW::Reflect(engine::TypeBuilder<UIW>&) {}
