#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// The 32 layers, named in content/layers.json; masks are bit sets of layer numbers.
struct LayerMask {
    int value = -1;  // everything
    static int NameToLayer(const std::string& name);  // -1 when unnamed
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string> names);
    static void SetNames(const std::string names[32]);
    static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
};

}  // namespace engine
