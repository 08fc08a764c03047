// Materials from content: Resources/PATH.mat.json (the format is described in material.h).
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/material.h"

namespace engine {
namespace {

// Accepts an HTML colour string or an array of three or four numbers, used as they are with no
// division by 255. [1, 0, 0] gives (1, 0, 0, 1), since a missing alpha means opaque. An array is
// checked in full before `out` is written.
bool ReadColor(const nlohmann::json& value, Color& out) {
    if (value.is_string()) return Color::TryParseHtml(value.get<std::string>(), out);
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
    for (auto& component : value)
        if (!component.is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
           value.size() == 4 ? value[3].get<float>() : 1.0f};
    return true;
}

bool ReadVector2(const nlohmann::json& value, Vector2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

// The three keys are independent: one that is missing or malformed leaves its part of the slot
// alone and the others still apply.
void ReadTexture(Material& material, const std::string& name, const nlohmann::json& slot, const std::string& where) {
    if (auto it = slot.find("texture"); it != slot.end()) {
        if (!it->is_string()) Log::Warning(where + ": the texture must be a resource path");
        else if (auto* texture = Resources::Load<Texture2D>(it->get<std::string>())) material.SetTexture(name, texture);
    }
    Vector2 v;
    if (auto it = slot.find("offset"); it != slot.end()) {
        if (ReadVector2(*it, v)) material.SetTextureOffset(name, v);
        else Log::Warning(where + ": offset must be [x, y]");
    }
    if (auto it = slot.find("scale"); it != slot.end()) {
        if (ReadVector2(*it, v)) material.SetTextureScale(name, v);
        else Log::Warning(where + ": scale must be [x, y]");
    }
}

std::unique_ptr<Object> LoadMaterial(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The arguments after the text mean no callback, no exceptions and comments allowed. A file
    // that could not be opened gives empty text, which fails to parse and ends in the same error.
    auto document = nlohmann::json::parse(buffer.str(), nullptr, false, true);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error(file + ": malformed material file");
        return nullptr;
    }
    // Starts as "Standard", which stays when the shader is missing or not a string. From here on
    // problems only warn, so the caller still gets a usable material.
    auto material = std::make_unique<Material>();
    if (auto it = document.find("shader"); it != document.end() && it->is_string()) {
        material->SetShader(it->get<std::string>());
        if (!Material::IsKnownShader(material->Shader()))
            Log::Warning(file + ": unknown shader " + material->Shader() + "; it draws as Standard");
    }
    auto properties = document.find("properties");
    if (properties == document.end()) return material;
    if (!properties->is_object()) {
        Log::Warning(file + ": properties must be an object");
        return material;
    }
    for (auto it = properties->begin(); it != properties->end(); ++it) {
        const std::string& name = it.key();
        std::string where = file + ": property " + name;
        Color color;
        // The JSON type picks the kind of property: a number is a float, an object a texture slot,
        // a string or array a colour. Values such as true or null reach the warning.
        if (it->is_number()) material->SetFloat(name, it->get<float>());
        else if (it->is_object()) ReadTexture(*material, name, *it, where);
        else if (ReadColor(*it, color)) material->SetColor(name, color);
        else Log::Warning(where + " is neither a number, a colour nor a texture; skipped");
    }
    return material;
}

// Runs during static initialisation and hands LoadMaterial to Resources, the only way in, as
// everything here is local to the file.
const bool kRegistered = [] {
    Resources::RegisterLoader(typeid(Material), {".mat.json"}, LoadMaterial);
    return true;
}();

}  // namespace
}  // namespace engine
