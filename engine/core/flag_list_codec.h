#pragma once
#include <vector>

#include "engine/core/reflection.h"

namespace engine {

// Content reading and copying for a reflected std::vector<bool> field, which hands out proxies
// rather than bool references. Include it where a component reflects such a field: without it the
// field does not compile, so no file can read it differently.
template <>
struct FieldCodec<std::vector<bool>> {
    static bool Read(const nlohmann::json& j, std::vector<bool>& out, ReadContext& c) {
        if (!j.is_array()) return c.Warn("expected a list"), false;
        out.assign(j.size(), false);
        for (size_t i = 0; i < j.size(); ++i) {
            bool value = false;
            FieldCodec<bool>::Read(j[i], value, c);
            out[i] = value;
        }
        return true;
    }
    static void Copy(const std::vector<bool>& source, std::vector<bool>& target, CopyContext&) { target = source; }
};

}  // namespace engine
