/*
 * Manages a drawn component's material slots and its entry in the render registry. Shared access
 * returns a slot as it is, while GetMaterial and GetMaterials put copies owned by instances_ into
 * the slots. Enabling adds the renderer to the current registry and disabling removes it.
 */
#include "engine/render/renderer.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/render/render_registry.h"

namespace engine {

ENGINE_REGISTER(Renderer)

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Field("materials", &Renderer::materials)
        .Field("shadowCastingMode", &Renderer::shadowCastingMode)
        .Field("receiveShadows", &Renderer::receiveShadows);
}

Material* Renderer::SharedMaterial() const { return materials.empty() ? nullptr : materials[0].Get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (materials.empty()) materials.emplace_back(material);
    else materials[0] = material;
}

// A slot already pointing into instances_ is returned unchanged, so repeated calls give the same
// copy. Two slots sharing one material get separate copies, as each call rewrites only its own
// slot. `slot` must be below materials.size().
Material* Renderer::OwnCopy(size_t slot) {
    Material* current = materials[slot].Get();
    for (auto& instance : instances_)
        if (instance.get() == current) return current;
    instances_.push_back(current ? Material::CopyOf(*current) : std::make_unique<Material>());
    materials[slot] = instances_.back().get();
    return instances_.back().get();
}

Material* Renderer::GetMaterial() {
    if (materials.empty()) materials.emplace_back(nullptr);
    return OwnCopy(0);
}

std::vector<Material*> Renderer::GetMaterials() {
    std::vector<Material*> own;
    for (size_t i = 0; i < materials.size(); ++i) own.push_back(OwnCopy(i));
    return own;
}

Bounds Renderer::WorldBounds() const { return Bounds(transform->Position(), {}); }

void Renderer::OnEnable() { RenderRegistry::Current().renderers.Add(this, registrySlot_); }
void Renderer::OnDisable() { RenderRegistry::Current().renderers.Remove(this, registrySlot_); }

}  // namespace engine
