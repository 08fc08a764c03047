#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/assets/texture.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// How a surface is drawn: a shader by name and its named properties. The shaders:
//   "Standard"           lit by the lights and the ambient light, opaque
//   "Unlit"              its colour as it is, opaque
//   "Transparent"        lit, blended by alpha, drawn after the opaque ones
//   "Unlit/Transparent"  unlit, blended by alpha
//   "Additive"           unlit, added onto what is behind (markings, glows)
//   "Skybox"             the sky of RenderSettings: "_Tint" colour, "_Exposure" brightness
// Every surface shader draws "_Color" x "_TintColor" x the "_MainTex" texture (its offset and
// scale applied to the mesh's texture coordinates); a property that is not set reads white (colours),
// none (textures) or 0 (floats). An unknown shader name draws as "Standard".
//
// Content: Resources/PATH.mat.json, {"shader": "Standard", "properties": {"_Color": "#FF0000",
// "_MainTex": {"texture": "Tex/grid", "offset": [0, 0], "scale": [1, 1]}, "_Exposure": 1.2}}.
class Material : public Object {
public:
    explicit Material(std::string shader = "Standard");
    // A copy with every property, named "<name> (Instance)": how renderers make their own.
    static std::unique_ptr<Material> CopyOf(const Material& source);

    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    static bool IsKnownShader(const std::string& shader);

    bool HasProperty(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color value);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    Texture2D* GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, Texture2D* texture);
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, Vector2 offset);
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, Vector2 scale);

    // "_Color" and "_MainTex".
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color value) { SetColor("_Color", value); }
    Texture2D* MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture2D* texture) { SetTexture("_MainTex", texture); }

private:
    struct TextureSlot {
        Ref<Texture2D> texture;
        Vector2 offset;
        Vector2 scale{1, 1};
    };

    std::string shader_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, TextureSlot> textures_;
};

}  // namespace engine
