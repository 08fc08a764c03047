#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/variant.h"

namespace engine {

class Object;
class Component;
class ReadContext;
class CopyContext;
template <typename T>
class [[gnu::visibility("hidden")]] TypeBuilder;  // each library's own: see reflection.h

// A field that scene files can set and Instantiate copies.
struct FieldInfo {
    std::string name;
    std::function<bool(Object& target, const nlohmann::json& value, ReadContext& context)> read;
    std::function<void(const Object& source, Object& target, CopyContext& context)> copy;
    // The value as JSON text for the developer inspector, in the form content gives it where the
    // type has one (references by object name and type).
    std::function<std::string(const Object& target)> show;
    // A value the component computes itself: the inspector shows it but lets no one edit it.
    bool readOnly = false;
};

// A method callable by name (messages, delayed calls, the bus, events bound in content).
struct MethodInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(Object& target, const Variant& argument)> invoke;
};

// The per-frame callbacks a type overrides; the frame loop skips the others.
enum CallbackBits : unsigned {
    kCallsFixedUpdate = 1u << 0,
    kCallsUpdate = 1u << 1,
    kCallsLateUpdate = 1u << 2,
    kCallsOnGUI = 1u << 3,
    kCallsEverything = ~0u,
};

// What the engine knows of one component type: its name, base, factory, fields and methods.
class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> factory;  // empty for abstract types
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, MethodInfo> methods;
    unsigned callbacks = kCallsEverything;
    // True when the component really is of this type (a cast): checks that the registered base
    // chain, which the type-id look-ups follow, matches the classes' inheritance.
    bool (*isInstance)(const Component* component) = nullptr;

    // Both look through the base types too; the most derived wins.
    const FieldInfo* FindField(const std::string& fieldName) const;
    const MethodInfo* FindMethod(const std::string& methodName) const;
    bool IsA(const TypeInfo* other) const {
        for (const TypeInfo* type = this; type; type = type->base)
            if (type == other) return true;
        return false;
    }
    // Calls `visit` for every field of this type and its bases, bases first.
    void ForEachField(const std::function<void(const FieldInfo&)>& visit) const;
};

// Component types by name.
class TypeRegistry {
public:
    static TypeInfo& Register(const std::string& name);
    static const TypeInfo* Find(const std::string& name);
    static std::vector<const TypeInfo*> All();
};

}  // namespace engine

// Inside a component class: declares its reflection. The .cpp then says ENGINE_REGISTER(Type) and
// defines `void Type::Reflect(engine::TypeBuilder<Type>& t)`. Reflect runs once, at start-up: marked
// cold, every type's registration code lies together instead of in each file's code, so start-up
// does not page in the whole of every library (see ENGINE_REGISTER_AS).
#define ENGINE_COMPONENT(Type, BaseType)                                  \
public:                                                                   \
    using Base = BaseType;                                                \
    using ReflectedSelf = Type;                                           \
    static const ::engine::TypeInfo* StaticType();                        \
    const ::engine::TypeInfo* GetType() const override { return StaticType(); } \
    [[gnu::cold]] static void Reflect(::engine::TypeBuilder<Type>& t);    \
                                                                          \
private:
