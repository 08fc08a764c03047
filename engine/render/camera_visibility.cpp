/*
 * Keeps one list of watched renderers as a world extension and reports changes in their
 * visibility. LateFrame() rebuilds the camera views, tests each watched renderer against them and
 * calls its listener only when the result differs from the stored one. IsVisible() reads that
 * stored result and tests nothing itself. Listeners may change the list while it is being walked,
 * so cleared entries are erased only after the walk.
 */
#include "engine/render/camera_visibility.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/render/renderer.h"

namespace engine {

CameraVisibility::CameraVisibility() { World::Current().AddSystem(this); }

CameraVisibility::~CameraVisibility() {
    if (World::Exists()) World::Current().RemoveSystem(this);
}

void CameraVisibility::Watch(Renderer* renderer, Behaviour* owner, VisibilityListener* listener) {
    if (!renderer || !owner || !listener || !World::Exists()) return;
    auto& self = World::Current().Extension<CameraVisibility>();
    for (Entry& entry : self.entries_)
        if (entry.listener && entry.owner.Get() == owner) {
            // An owner has one live entry, which is reused here. Resetting `visible` means a
            // renderer already in view is announced at the next check, and the old one gets no
            // OnBecameInvisible.
            entry.renderer = renderer;
            entry.listener = listener;
            entry.visible = false;
            return;
        }
    self.entries_.push_back({Ref<Renderer>(renderer), Ref<Behaviour>(owner), listener, false});
}

void CameraVisibility::Unwatch(const Behaviour* owner) {
    if (!World::Exists()) return;
    auto& self = World::Current().Extension<CameraVisibility>();
    for (Entry& entry : self.entries_)
        if (entry.owner.Get() == owner) {
            // Only cleared, not erased: erasing would shift the entries under the index
            // LateFrame() is walking with.
            entry.listener = nullptr;
            self.removed_ = true;
        }
}

bool CameraVisibility::IsVisible(const Renderer* renderer) {
    if (!renderer || !World::Exists()) return false;
    for (const Entry& entry : World::Current().Extension<CameraVisibility>().entries_)
        if (entry.listener && entry.renderer.Get() == renderer) return entry.visible;
    return false;
}

bool CameraVisibility::SeenByAny(const Renderer& renderer) const {
    if (!renderer.IsActiveAndEnabled()) return false;
    const Bounds bounds = renderer.WorldBounds();
    const int layer = renderer.gameObject->Layer();
    for (const CameraView& view : views_)
        if (view.Sees(bounds, layer)) return true;
    return false;
}

void CameraVisibility::LateFrame() {
    if (entries_.empty()) return;
    views_.clear();
    for (auto& camera : RenderRegistry::Current().cameras)
        if (camera && camera->IsActiveAndEnabled()) views_.emplace_back(*camera);
    // By index: a listener may watch or unwatch during its call.
    for (size_t i = 0; i < entries_.size(); ++i) {
        // The listener is part of its owner, so once the owner is gone the raw pointer must not be
        // called.
        if (!entries_[i].listener || !entries_[i].owner) {
            removed_ = true;
            continue;
        }
        const Renderer* renderer = entries_[i].renderer.Get();
        const bool seen = renderer && SeenByAny(*renderer);
        if (seen == entries_[i].visible) continue;
        // Stored before the call, so that IsVisible() inside the listener gives the new state. The
        // entry is not touched after the call either: a Watch() in there may grow the vector and
        // move its elements.
        entries_[i].visible = seen;
        VisibilityListener* listener = entries_[i].listener;
        if (seen)
            listener->OnBecameVisible();
        else
            listener->OnBecameInvisible();
    }
    if (removed_) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.listener || !entry.owner; });
        removed_ = false;
    }
}

}  // namespace engine
