/*
 * Keeps a material's shader name and its properties in three separate maps, for colours, floats
 * and textures. Setters create an entry or replace it, while getters look up without inserting, so
 * reading an unset property does not make HasProperty true. A texture's offset and scale live in
 * the same slot as the texture.
 */
#include "engine/render/material.h"

namespace engine {
namespace {

const char* const kShaders[] = {"Standard", "Unlit", "Transparent", "Unlit/Transparent", "Additive", "Skybox"};

}  // namespace

Material::Material(std::string shader) : shader_(std::move(shader)) { SetName("Material"); }

// The constructor names every material "Material", so the name is set afterwards. Copying a copy
// adds the suffix again: "Rock (Instance) (Instance)".
std::unique_ptr<Material> Material::CopyOf(const Material& source) {
    auto copy = std::make_unique<Material>(source.shader_);
    copy->colors_ = source.colors_;
    copy->floats_ = source.floats_;
    copy->textures_ = source.textures_;
    copy->SetName(source.Name() + " (Instance)");
    return copy;
}

bool Material::IsKnownShader(const std::string& shader) {
    for (const char* known : kShaders)
        if (shader == known) return true;
    return false;
}

bool Material::HasProperty(const std::string& name) const {
    return colors_.count(name) || floats_.count(name) || textures_.count(name);
}

Color Material::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    // White is neutral where colours are multiplied together.
    return it == colors_.end() ? Color::White() : it->second;
}

void Material::SetColor(const std::string& name, Color value) { colors_[name] = value; }

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& name, float value) { floats_[name] = value; }

Texture2D* Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.texture.Get();
}

// Replaces only the texture; an offset and scale set earlier stay in the slot.
void Material::SetTexture(const std::string& name, Texture2D* texture) { textures_[name].texture = texture; }

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2{} : it->second.offset;
}

// May come before SetTexture: the slot is then created with scale (1, 1) and no texture set.
void Material::SetTextureOffset(const std::string& name, Vector2 offset) { textures_[name].offset = offset; }

Vector2 Material::GetTextureScale(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2::One() : it->second.scale;
}

void Material::SetTextureScale(const std::string& name, Vector2 scale) { textures_[name].scale = scale; }

}  // namespace engine
