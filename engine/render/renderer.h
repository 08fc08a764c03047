#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/render/material.h"

namespace engine {

// What makes an object visible. `materials` are shared assets (changing one changes every
// renderer that uses it); GetMaterial() gives this renderer its own copies on first use, which
// live as long as the renderer. Switching the renderer off hides the object.
class Renderer : public Behaviour {
    ENGINE_COMPONENT(Renderer, Behaviour)
public:
    enum class ShadowCastingMode { Off = 0, On = 1 };

    std::vector<Ref<Material>> materials;
    // Opaque renderers cast the sun's shadow unless switched off; lit ones receive it.
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // The first material slot as it is; none when there is none.
    Material* SharedMaterial() const;
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of the first material (made from the shared one on first use, or
    // a fresh "Standard" one when the slot is empty).
    Material* GetMaterial();
    // Own copies of every slot.
    std::vector<Material*> GetMaterials();
    // The box around what it draws, in world space.
    virtual Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Material* OwnCopy(size_t slot);
    std::vector<std::unique_ptr<Material>> instances_;
    size_t registrySlot_ = static_cast<size_t>(-1);  // its place in the render registry
};

}  // namespace engine
