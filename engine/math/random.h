#pragma once
#include <cstdint>

namespace engine::Random {

// One seedable generator for gameplay randomness, so that seeded runs repeat exactly.
void InitState(std::uint32_t seed);
int Range(int minInclusive, int maxExclusive);  // minInclusive when the range is empty
float Range(float minInclusive, float maxInclusive);
float Value();  // [0, 1]

}  // namespace engine::Random
