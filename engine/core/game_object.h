#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/variant.h"

namespace engine {

class Scene;
class Transform;

// A named thing in a scene: tag, layer, active flag, a Transform and components.
class GameObject final : public Object {
public:
    // Makes an object in the active scene (or in `scene`), active, with a plain Transform.
    static GameObject* Create(const std::string& name = "GameObject", Scene* scene = nullptr);
    ~GameObject() override;

    Transform* transform = nullptr;  // set by the engine; replaced when a RectTransform is added

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    Scene* GetScene() const { return scene_; }

    // Adds a component; a Transform subtype (RectTransform) replaces the plain Transform.
    template <typename T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    // By registered type name, for content and tools; none (and a log line) when unknown.
    Component* AddComponent(const std::string& typeName);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c && !c->lifecycle.destroyed)
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        ForEachComponent<T>([&](T& t) { found.push_back(&t); });
        return found;
    }
    // Calls `visit` for each live component of type T, in order, making no list.
    template <typename T, typename Visit>
    void ForEachComponent(Visit&& visit) const {
        for (auto& c : components_)
            if (c && !c->lifecycle.destroyed)
                if (auto* t = ComponentCast<T>(c.get())) visit(*t);
    }
    // The first component of type T that passes `accept`, without collecting them all.
    template <typename T, typename Predicate>
    T* FindComponent(Predicate&& accept) const {
        for (auto& c : components_)
            if (c && !c->lifecycle.destroyed)
                if (auto* t = ComponentCast<T>(c.get()); t && accept(*t)) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    Component* GetComponent(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    void SendMessage(const std::string& method, const Variant& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessageUpwards(const std::string& method, const Variant& argument = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void BroadcastMessage(const std::string& method, const Variant& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // Calls `method` on every component of this object that has it, whether or not the object is
    // active (the SendMessage family skips inactive objects); true when one had it. For deliveries
    // that must reach hidden objects too, as the game's message bus does.
    bool DeliverMessage(const std::string& method, const Variant& argument);

    // Finders over the loaded scenes; active objects only, as gameplay code expects.
    // `path` is a name, or "A/B/C" from a root ("/A/B" also works).
    static GameObject* Find(const std::string& path);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Engine internals.
    explicit GameObject(std::string name);
    void CollectSubtree(std::vector<GameObject*>& out);
    void SetSceneInternal(Scene* scene) { scene_ = scene; }
    void RefreshActiveInHierarchy();
    void RemoveDestroyedComponents();
    bool& DestroyQueuedFlag() { return destroyQueued_; }

    static constexpr uint32_t kNoSlot = ~0u;

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    void ReplaceTransform(std::unique_ptr<Component> replacement);
    void NoteCallbacksOf(const Component* component);
    // GetComponentsInChildren's walk, appending to one list for the whole tree.
    template <typename T>
    void CollectComponentsInChildren(std::vector<T*>& found, bool includeInactive) const;

    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool lifecycleDead_ = false;  // destroyed: no callbacks from now on
    Scene* scene_ = nullptr;
    // The per-frame callbacks its components override, or did (bits only ever added), and its
    // index in its scene's object list: the scene keeps lists of the objects a frame must visit.
    unsigned callbackMask_ = 0;
    uint32_t sceneSlot_ = kNoSlot;
};

// Lifetime operations (end of frame unless immediate).
void Destroy(Object* object, float delaySeconds = 0);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(Object* object);
// Deep copy of an object tree with its components' reflected fields; references inside the tree
// point into the copy. The copy goes into the active scene (or under `parent`).
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
// The same copy, built into `scene` (under `parent` when given) without running any callback:
// for content readers, which activate whole scenes at once.
GameObject* InstantiateInto(const GameObject* original, Scene* scene, Transform* parent);
template <typename T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original->gameObject, parent, worldPositionStays);
    return copy ? copy->GetComponent<T>() : nullptr;
}

// First active and enabled component of type T in the loaded scenes.
template <typename T>
T* FindObjectOfType(bool includeInactive = false);
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/core/game_object_inl.h"
