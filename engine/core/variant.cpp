/*
 * Reads the held value as the type asked for by testing the alternatives one by one, with the
 * fallback, or null for objects, when none fits.
 */
#include "engine/core/variant.h"

namespace engine {

bool Variant::AsBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    // A held float is not tested here, so it gives the fallback.
    if (auto* i = std::get_if<int>(&value_)) return *i != 0;
    return fallback;
}

int Variant::AsInt(int fallback) const {
    if (auto* i = std::get_if<int>(&value_)) return *i;
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&value_)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    return fallback;
}

float Variant::AsFloat(float fallback) const {
    if (auto* f = std::get_if<float>(&value_)) return *f;
    if (auto* i = std::get_if<int>(&value_)) return static_cast<float>(*i);
    return fallback;
}

std::string Variant::AsString(const std::string& fallback) const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    return fallback;
}

Object* Variant::AsObject() const {
    if (auto* r = std::get_if<Ref<Object>>(&value_)) return r->Get();
    return nullptr;
}

}  // namespace engine
