#pragma once
#include <cstdint>

namespace engine::detail {

// Which of the 32 layers touch each other; every pair touches until told otherwise. Symmetric.
class LayerMatrix {
public:
    LayerMatrix() {
        for (auto& row : rows_) row = ~std::uint32_t{0};
    }
    void Ignore(int a, int b, bool ignore) {
        if (!Valid(a) || !Valid(b)) return;
        Set(a, b, !ignore);
        Set(b, a, !ignore);
    }
    bool Collides(int a, int b) const { return !Valid(a) || !Valid(b) || (rows_[a] >> b & 1u) != 0; }
    // The layers that layer `a` touches, as a bit set.
    std::uint32_t Row(int a) const { return Valid(a) ? rows_[a] : ~std::uint32_t{0}; }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < 32; }
    void Set(int a, int b, bool on) {
        if (on)
            rows_[a] |= 1u << b;
        else
            rows_[a] &= ~(1u << b);
    }
    std::uint32_t rows_[32];
};

}  // namespace engine::detail
