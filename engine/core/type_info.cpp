/*
 * Keeps a table of types by name and answers field and method look-ups along the base chain.
 * Register makes an empty entry the first time a name comes up and hands back the same one
 * afterwards, so the caller can fill it in. The ordered map owns the entries; the hash map only
 * points at them.
 */
#include "engine/core/type_info.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {

// Built on first use, so a registration that runs during static initialisation finds it ready.
std::map<std::string, std::unique_ptr<TypeInfo>>& Types() {
    static std::map<std::string, std::unique_ptr<TypeInfo>> types;
    return types;
}

// The same types by name for look-ups, which every component a content file names makes.
std::unordered_map<std::string, TypeInfo*>& TypesByName() {
    static std::unordered_map<std::string, TypeInfo*> byName;
    return byName;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
    // The nearest type is searched first, so a field declared again hides the inherited one.
    for (const TypeInfo* type = this; type; type = type->base)
        for (auto& field : type->fields)
            if (field.name == fieldName) return &field;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& methodName) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        auto it = type->methods.find(methodName);
        if (it != type->methods.end()) return &it->second;
    }
    return nullptr;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& visit) const {
    if (base) base->ForEachField(visit);
    for (auto& field : fields) visit(field);
}

TypeInfo& TypeRegistry::Register(const std::string& name) {
    auto& slot = Types()[name];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->name = name;
        TypesByName()[name] = slot.get();
    }
    return *slot;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto it = TypesByName().find(name);
    return it == TypesByName().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (auto& [name, type] : Types()) all.push_back(type.get());
    return all;
}

}  // namespace engine
