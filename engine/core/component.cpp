#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

namespace engine {

const TypeInfo* Component::StaticType() {
    static const TypeInfo* info = [] {
        TypeInfo& t = TypeRegistry::Register("Component");
        return &t;
    }();
    return info;
}

namespace {
[[maybe_unused]] const TypeInfo* const kComponentType = Component::StaticType();
}

const std::string& Component::Name() const { return gameObject->Name(); }
void Component::SetName(std::string name) { gameObject->SetName(std::move(name)); }
const std::string& Component::Tag() const { return gameObject->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const {
    return !lifecycle.destroyed && gameObject && gameObject->ActiveInHierarchy();
}

void Component::SendMessage(const std::string& method, const Variant& argument, SendMessageOptions options) const {
    gameObject->SendMessage(method, argument, options);
}
void Component::SendMessageUpwards(const std::string& method, const Variant& argument,
                                   SendMessageOptions options) const {
    gameObject->SendMessageUpwards(method, argument, options);
}
void Component::BroadcastMessage(const std::string& method, const Variant& argument,
                                 SendMessageOptions options) const {
    gameObject->BroadcastMessage(method, argument, options);
}

}  // namespace engine
