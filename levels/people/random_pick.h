#pragma once
#include <vector>

#include "engine/math/random.h"

// The game's pick from a list: an integer from 0 to 100 x count - 1, taken modulo count. The
// entry is moved out of `list` into `out`; false when the list is empty.
template <typename T>
bool TakeRandom(std::vector<T>& list, T& out) {
    if (list.empty()) return false;
    int count = static_cast<int>(list.size());
    size_t index = static_cast<size_t>(engine::Random::Range(0, 100 * count) % count);
    out = list[index];
    list.erase(list.begin() + static_cast<long>(index));
    return true;
}
