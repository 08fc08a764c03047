#pragma once
#include <array>
#include <cstdint>
#include <cstring>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

// Settings that Bullet state was built from, kept as bits so that any change to them is seen.
// Fixed storage: the sync compares keys of every collider each step without allocating. Words
// past the capacity fold into the last one.
struct SettingsKey {
    static constexpr int kCapacity = 48;
    std::array<std::uint32_t, kCapacity> bits{};
    int count = 0;

    void Add(std::uint32_t word) {
        if (count < kCapacity)
            bits[count++] = word;
        else
            bits[kCapacity - 1] = bits[kCapacity - 1] * 31u + word;
    }
    void Add(float value) {
        std::uint32_t b;
        std::memcpy(&b, &value, sizeof b);
        Add(b);
    }
    void Add(bool value) { Add(value ? 1u : 0u); }
    void Add(int value) { Add(static_cast<std::uint32_t>(value)); }
    void Add(std::uint64_t value) {
        Add(static_cast<std::uint32_t>(value));
        Add(static_cast<std::uint32_t>(value >> 32));
    }
    void Add(Vector3 value) {
        Add(value.x);
        Add(value.y);
        Add(value.z);
    }
    void Add(Quaternion value) {
        Add(value.x);
        Add(value.y);
        Add(value.z);
        Add(value.w);
    }
    bool operator==(const SettingsKey& other) const {
        return count == other.count &&
               std::memcmp(bits.data(), other.bits.data(), sizeof(std::uint32_t) * count) == 0;
    }
};

}  // namespace engine
