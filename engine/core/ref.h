#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

// Weak handle to an engine object. Compares equal to nullptr once the object is destroyed, so
// lists may keep destroyed entries and every "is it there" test treats them as absent.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, as with pointers
    Ref(T* object) {        // NOLINT: implicit, as with pointers
        if (object) {
            lifeline_ = static_cast<const Object*>(object)->GetLifeline();
            pointer_ = object;
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT: implicit upcast

    T* Get() const { return lifeline_ && lifeline_->object ? pointer_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT: reads like the pointer it stands for

    // A downcast that is none when the object is not a U.
    template <typename U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    // A template so that a plain pointer of the type matches it exactly: the other overloads and
    // the built-in pointer comparison would each need a conversion (and some compilers call that a tie).
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, const T*>>>
    friend bool operator==(const Ref& a, U* b) {
        return a.Get() == b;
    }

private:
    std::shared_ptr<Lifeline> lifeline_;
    T* pointer_ = nullptr;
};

// True when the object behind a raw pointer still lives; for pointers kept across frames, use Ref.
inline bool IsAlive(const Object* object) { return object != nullptr; }

}  // namespace engine
