#include "engine/core/game_object.h"

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string name) {
    SetName(std::move(name));
    auto t = std::make_unique<Transform>();
    t->gameObject = this;
    t->transform = t.get();
    transform = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go before the transform they point at.
    for (size_t i = components_.size(); i-- > 1;) components_[i].reset();
    components_.clear();
}

GameObject* GameObject::Create(const std::string& name, Scene* scene) {
    World& world = World::Current();
    if (!scene) scene = world.ActiveScene();
    auto object = std::make_unique<GameObject>(name);
    GameObject* raw = object.get();
    raw->scene_ = scene;
    scene->Adopt(std::move(object));
    return raw;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (ComponentCast<Transform>(component.get())) {
        ReplaceTransform(std::move(component));
        return transform;
    }
    Component* raw = component.get();
    raw->gameObject = this;
    raw->transform = transform;
    components_.push_back(std::move(component));
    NoteCallbacksOf(raw);
    if (World::Exists() && World::Current().IsLive(this) && activeInHierarchy_) {
        raw->lifecycle.awoken = true;
        raw->Awake();
        if (!raw->lifecycle.destroyed) World::Current().EnableComponent(raw);
    }
    return raw;
}

Component* GameObject::AddComponent(const std::string& typeName) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || !type->factory) {
        Log::Error("Unknown component type: " + typeName, this);
        return nullptr;
    }
    return AddComponent(type->factory());
}

void GameObject::NoteCallbacksOf(const Component* component) {
    const TypeInfo* type = component->GetType();
    unsigned callbacks = type ? type->callbacks : kCallsEverything;
    unsigned added = callbacks & ~callbackMask_;
    callbackMask_ |= callbacks;
    if (added && scene_) scene_->NoteCallbacks(this, added);
}

void GameObject::ReplaceTransform(std::unique_ptr<Component> replacement) {
    auto* next = static_cast<Transform*>(replacement.get());
    Transform* previous = transform;
    next->gameObject = this;
    next->transform = next;
    next->CopyPlacementFrom(*previous);
    Transform* parent = previous->Parent();
    // A root keeps its place in the scene's list by itself; only a child has a place to restore.
    int sibling = parent ? previous->GetSiblingIndex() : 0;
    std::vector<Transform*> children = previous->Children();
    for (Transform* child : children) child->SetParent(nullptr, false);
    previous->SetParent(nullptr, false);
    transform = next;
    for (auto& c : components_)
        if (c) c->transform = next;
    components_[0] = std::move(replacement);
    NoteCallbacksOf(next);
    if (parent) {
        next->SetParent(parent, false);
        next->SetSiblingIndex(sibling);
    }
    for (Transform* child : children) child->SetParent(next, false);
}

Component* GameObject::GetComponent(const std::string& typeName) const {
    const TypeInfo* wanted = TypeRegistry::Find(typeName);
    if (!wanted) return nullptr;
    for (auto& c : components_)
        if (c && !c->lifecycle.destroyed && c->GetType() && c->GetType()->IsA(wanted)) return c.get();
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool wasActive = activeInHierarchy_;
    bool parentActive = !transform->Parent() || transform->Parent()->gameObject->ActiveInHierarchy();
    if (wasActive == (active && parentActive)) return;
    bool live = World::Exists() && World::Current().IsLive(this);
    if (!active && live) World::Current().DeactivateTree(this);
    RefreshActiveInHierarchy();
    if (active && live) World::Current().ActivateTree(this);
}

void GameObject::RefreshActiveInHierarchy() {
    bool parentActive = !transform->Parent() || transform->Parent()->gameObject->ActiveInHierarchy();
    activeInHierarchy_ = activeSelf_ && parentActive;
    for (Transform* child : transform->Children()) child->gameObject->RefreshActiveInHierarchy();
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (Transform* child : transform->Children()) child->gameObject->CollectSubtree(out);
}

void GameObject::RemoveDestroyedComponents() {
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return !c; });
}

bool GameObject::DeliverMessage(const std::string& method, const Variant& argument) {
    bool delivered = false;
    // By index: a receiver may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c || c->lifecycle.destroyed || !c->GetType()) continue;
        const MethodInfo* m = c->GetType()->FindMethod(method);
        if (!m) continue;
        m->invoke(*c, argument);
        delivered = true;
    }
    return delivered;
}

namespace {
void ReportMissingReceiver(const std::string& method, const GameObject* object) {
    const std::string report = "SendMessage " + method + " has no receiver!";
    if (!World::Exists() || World::Current().FirstReport(report + std::to_string(object->GetInstanceID())))
        Log::Error(report, object);
}
}  // namespace

void GameObject::SendMessage(const std::string& method, const Variant& argument, SendMessageOptions options) {
    Ref<GameObject> self(this);
    bool delivered = activeInHierarchy_ && DeliverMessage(method, argument);
    if (!delivered && options == SendMessageOptions::RequireReceiver && self) ReportMissingReceiver(method, this);
}

void GameObject::SendMessageUpwards(const std::string& method, const Variant& argument, SendMessageOptions options) {
    bool delivered = false;
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = transform; t; t = t->Parent()) chain.emplace_back(t->gameObject);
    for (auto& object : chain)
        if (object && object->ActiveInHierarchy()) delivered = object->DeliverMessage(method, argument) || delivered;
    if (!delivered && options == SendMessageOptions::RequireReceiver) ReportMissingReceiver(method, this);
}

void GameObject::BroadcastMessage(const std::string& method, const Variant& argument, SendMessageOptions options) {
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    std::vector<Ref<GameObject>> targets(subtree.begin(), subtree.end());
    bool delivered = false;
    for (auto& object : targets)
        if (object && object->ActiveInHierarchy()) delivered = object->DeliverMessage(method, argument) || delivered;
    if (!delivered && options == SendMessageOptions::RequireReceiver) ReportMissingReceiver(method, this);
}

namespace detail {

void ForEachLoadedObject(const std::function<bool(GameObject*)>& visit) {
    if (!World::Exists()) return;
    // The live scenes as World::LiveScenes lists them, read in place: a search makes no list.
    World& world = World::Current();
    auto visitScene = [&](Scene* scene) {
        for (size_t i = 0; i < scene->Objects().size(); ++i) {
            GameObject* object = scene->Objects()[i].get();
            if (object && !object->DestroyQueuedFlag() && !visit(object)) return false;
        }
        return true;
    };
    const auto& loaded = world.LoadedScenes();
    for (size_t i = 0; i < loaded.size(); ++i)
        if (loaded[i]->IsLoaded() && !visitScene(loaded[i].get())) return;
    visitScene(world.PersistentScene());
}

}  // namespace detail

GameObject* GameObject::Find(const std::string& path) {
    std::string p = path;
    bool fromRoot = !p.empty() && p[0] == '/';
    if (fromRoot) p.erase(0, 1);
    auto slash = p.find('/');
    std::string first = slash == std::string::npos ? p : p.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : p.substr(slash + 1);
    GameObject* found = nullptr;
    detail::ForEachLoadedObject([&](GameObject* object) {
        if (object->Name() != first) return true;
        if (fromRoot && object->transform->Parent()) return true;
        if (!rest.empty()) {
            Transform* t = object->transform->Find(rest);
            if (t && t->gameObject->ActiveInHierarchy()) found = t->gameObject;
            return found == nullptr;
        }
        if (!object->ActiveInHierarchy()) return true;
        found = object;
        return false;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    detail::ForEachLoadedObject([&](GameObject* object) {
        if (object->ActiveInHierarchy() && object->CompareTag(tag)) found = object;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    detail::ForEachLoadedObject([&](GameObject* object) {
        if (object->ActiveInHierarchy() && object->CompareTag(tag)) found.push_back(object);
        return true;
    });
    return found;
}

void Destroy(Object* object, float delaySeconds) {
    if (object && World::Exists()) World::Current().RequestDestroy(object, delaySeconds);
}

void DestroyImmediate(Object* object) {
    if (object && World::Exists()) World::Current().DestroyNow(object);
}

void DontDestroyOnLoad(Object* object) {
    if (!object || !World::Exists()) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject;
    if (!go) return;
    if (go->transform->Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects", go);
        return;
    }
    World::Current().MoveToScene(go, World::Current().PersistentScene());
}

}  // namespace engine
