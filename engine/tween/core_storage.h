#pragma once
#include <cstddef>
#include <memory>

namespace engine::detail {

// Memory of tweens that are gone, kept by size for the next tween of that size: a running level
// that starts a tween now and then (a star lost, a tip hidden) takes no new memory for it.
void* TakeCoreStorage(std::size_t bytes);
void ReturnCoreStorage(void* block, std::size_t bytes);

template <typename T>
struct CoreAllocator {
    using value_type = T;
    CoreAllocator() = default;
    template <typename U>
    CoreAllocator(const CoreAllocator<U>&) {}  // NOLINT: rebinding, as allocators do
    T* allocate(std::size_t n) { return static_cast<T*>(TakeCoreStorage(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { ReturnCoreStorage(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const CoreAllocator<U>&) const { return true; }
};

// A tween core (with its shared count) in kept memory where there is some.
template <typename T>
std::shared_ptr<T> MakeCore() {
    return std::allocate_shared<T>(CoreAllocator<T>{});
}

}  // namespace engine::detail
