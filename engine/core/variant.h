#pragma once
#include <any>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/ref.h"

namespace engine {

// The one argument of a method called by name: none, bool, int, float, string, an engine object, or
// a plain record (any copyable value).
class Variant {
public:
    Variant() = default;
    Variant(bool v) : value_(v) {}                        // NOLINT: implicit, like the values it holds
    Variant(int v) : value_(v) {}                         // NOLINT
    Variant(float v) : value_(v) {}                       // NOLINT
    Variant(double v) : value_(static_cast<float>(v)) {}  // NOLINT
    Variant(const char* v) : value_(std::string(v)) {}    // NOLINT
    Variant(std::string v) : value_(std::move(v)) {}      // NOLINT
    Variant(Object* v) : value_(Ref<Object>(v)) {}        // NOLINT
    template <typename T>
    Variant(const Ref<T>& v) : value_(Ref<Object>(v.Get())) {}  // NOLINT

    template <typename T>
    static Variant Record(T value) {
        Variant v;
        v.value_ = std::any(std::move(value));
        return v;
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInt() const { return std::holds_alternative<int>(value_); }
    bool IsFloat() const { return std::holds_alternative<float>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsObject() const { return std::holds_alternative<Ref<Object>>(value_); }
    bool IsRecord() const { return std::holds_alternative<std::any>(value_); }

    // Numbers convert between each other; anything else gives the fallback.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    std::string AsString(const std::string& fallback = "") const;
    Object* AsObject() const;
    template <typename T>
    T* AsObject() const { return dynamic_cast<T*>(AsObject()); }
    // The record when it holds a T, else none.
    template <typename T>
    const T* AsRecord() const {
        auto* any = std::get_if<std::any>(&value_);
        return any ? std::any_cast<T>(any) : nullptr;
    }

private:
    std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, std::any> value_;
};

}  // namespace engine
