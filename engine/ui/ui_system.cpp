/*
 * Runs the interface's layout, event and immediate-mode passes at their points in the world's
 * frame.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/world.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/overlay.h"

namespace engine {

// The world is remembered so that the destructor leaves the same one, whichever is current then.
UISystem::UISystem() : world_(&World::Current()) { world_->AddSystem(this); }

UISystem::~UISystem() { world_->RemoveSystem(this); }

UISystem& UISystem::Current() { return World::Current().Extension<UISystem>(); }

void UISystem::AfterUpdate() {
    // Pointer events should meet rects already laid out.
    LayoutRebuilder::RebuildDirty();
    events_.Process();
}

void UISystem::LateFrame() { LayoutRebuilder::RebuildDirty(); }

void UISystem::Render() {
    Overlay::BeginGUI();
    world_->CallOnGUI();
    Overlay::EndGUI();
}

}  // namespace engine
