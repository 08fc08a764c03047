#pragma once
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/ref.h"
#include "engine/render/camera_view.h"

namespace engine {

class Behaviour;
class Renderer;

// A component that wants to know when a renderer comes into or goes out of the cameras' view.
class VisibilityListener {
public:
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    ~VisibilityListener() = default;
};

// Tells listeners when a watched renderer becomes visible to any enabled camera, and when it is
// visible to none any more. Worked out once a frame after LateUpdate (cameras have followed their
// targets) from each camera's view volume, culling mask and layer cull distances and the
// renderer's world bounds, as the drawing culls; it needs no window, so headless runs get the
// same events. Only watched renderers are tested. A renderer starts unseen; a switched-off or
// inactive one counts as unseen. A frame allocates nothing once the lists have their size.
class CameraVisibility final : public EngineSystem {
public:
    CameraVisibility();
    ~CameraVisibility() override;
    CameraVisibility(const CameraVisibility&) = delete;
    CameraVisibility& operator=(const CameraVisibility&) = delete;

    // `listener` hears about `renderer` until `owner` (the component that is the listener) unwatches
    // or is destroyed. Watching again replaces its renderer.
    static void Watch(Renderer* renderer, Behaviour* owner, VisibilityListener* listener);
    static void Unwatch(const Behaviour* owner);
    // Whether a camera saw the renderer at the last check (false when nothing watches it).
    static bool IsVisible(const Renderer* renderer);

    void LateFrame() override;

private:
    struct Entry {
        Ref<Renderer> renderer;
        Ref<Behaviour> owner;
        VisibilityListener* listener = nullptr;
        bool visible = false;
    };
    bool SeenByAny(const Renderer& renderer) const;

    std::vector<Entry> entries_;
    std::vector<CameraView> views_;
    bool removed_ = false;  // an entry was cleared during the walk
};

}  // namespace engine
