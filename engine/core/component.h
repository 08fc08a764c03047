#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/core/variant.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Something attached to a GameObject. The engine calls the callbacks below; a component overrides
// only what it uses. Order within a frame: Start (once, before the first Update), input,
// FixedUpdate with contacts, Update, due routines and delayed calls, LateUpdate, OnGUI, render,
// end-of-frame routines, pending destruction.
class Component : public Object {
public:
    // The owner and its transform; set by the engine, valid for the component's whole life.
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;

    static const TypeInfo* StaticType();
    const TypeInfo* GetType() const override { return StaticType(); }
    // The class whose StaticType() this is; a subclass without a registration of its own inherits
    // its base's, which tells the look-ups below to cast instead.
    using ReflectedSelf = Component;

    const std::string& Name() const;
    void SetName(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;
    // Active in hierarchy and, for behaviours, enabled.
    virtual bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    void SendMessage(const std::string& method, const Variant& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(const std::string& method, const Variant& argument = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(const std::string& method, const Variant& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Engine bookkeeping of the lifecycle; not for game code.
    struct LifecycleState {
        bool awoken = false;
        bool enabledDelivered = false;  // OnEnable called, OnDisable not yet
        bool started = false;
        bool destroyed = false;
    };
    LifecycleState lifecycle;
    // The enabled switch of behaviours (always true for plain components); kept here so the frame
    // loop reads it without a cast.
    bool EnabledFlag() const { return enabled_; }

protected:
    bool enabled_ = true;
};

namespace detail {
template <typename T>
concept HasOwnTypeInfo = requires { typename T::ReflectedSelf; } &&
                         std::is_same_v<typename T::ReflectedSelf, std::remove_const_t<T>>;
}  // namespace detail

// The component as a T, or none. Registered types are matched by their type id (a walk up the
// registered bases, no dynamic_cast with its type-name compares across the shared libraries);
// other types (event-handler interfaces, unregistered subclasses) by a cast.
template <typename T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    if constexpr (detail::HasOwnTypeInfo<T>) {
        const TypeInfo* type = component->GetType();
        return type && type->IsA(T::StaticType()) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}
template <typename T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace engine
