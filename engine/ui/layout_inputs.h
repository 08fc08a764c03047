#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace engine {

class Behaviour;

// A 64-bit digest (FNV-1a) of everything one layout controller reads and writes: its settings,
// its own rect's size and placement fields and, for a layout group, each child's activity, rect
// fields, layout element, layout group and graphic size. The layout rebuilder compares digests
// between passes, so plain field writes (sizeDelta, a text, a padding) mark a layout dirty
// without setters, and a layout is rebuilt only where something it depends on changed.
class LayoutInputs {
public:
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(&value, sizeof(T));
    }
    void Add(const std::string& text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }
    std::uint64_t Digest() const { return hash_; }

    // The digest of a LayoutGroup or a ContentSizeFitter (`epoch` folds in what changes every
    // layout at once, such as the text measurer).
    static std::uint64_t Of(Behaviour* controller, std::uint64_t epoch);

private:
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace engine
