#include "engine/core/reflection.h"

namespace engine::detail {

bool ReadFloats(const nlohmann::json& j, float* out, int count, ReadContext& c) {
    if (j.is_array()) {
        if (static_cast<int>(j.size()) > count) c.Warn("too many components in a vector");
        for (int i = 0; i < count && i < static_cast<int>(j.size()); ++i) {
            if (!j[i].is_number()) return c.Warn("expected numbers in a vector"), false;
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        static const char* kNames[4][4] = {{"x", "y", "z", "w"}, {"r", "g", "b", "a"}, {"x", "y", "width", "height"}};
        for (auto& names : kNames)
            for (int i = 0; i < count; ++i)
                if (names[i] && j.contains(names[i]) && j[names[i]].is_number()) out[i] = j[names[i]].get<float>();
        return true;
    }
    if (count == 1 && j.is_number()) {
        out[0] = j.get<float>();
        return true;
    }
    c.Warn("expected a list of numbers");
    return false;
}

bool ReadColor(const nlohmann::json& j, Color& out, ReadContext& c) {
    if (j.is_string()) {
        if (Color::TryParseHtml(j.get<std::string>(), out)) return true;
        return c.Warn("malformed colour " + j.get<std::string>()), false;
    }
    out.a = 1;
    return ReadFloats(j, &out.r, 4, c);
}

bool ReadRotation(const nlohmann::json& j, Quaternion& out, ReadContext& c) {
    if (j.is_array() && j.size() == 4) return ReadFloats(j, &out.x, 4, c);
    Vector3 euler;
    if (!ReadFloats(j, &euler.x, 3, c)) return false;
    out = Quaternion::Euler(euler);
    return true;
}

}  // namespace engine::detail
