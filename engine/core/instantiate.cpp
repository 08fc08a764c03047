/*
 * Copies a tree of game objects in two passes: CloneTree makes the objects and components and
 * notes each original with its copy, then CopyFields copies the fields, when references within the
 * tree can be turned to the copies. Instantiate runs both in a staging scene and hands the root to
 * AdmitInstance, which names it, moves it to its parent or the active scene and wakes it.
 * InstantiateInto stops after the two passes, leaving the copy in the scene it was given.
 */
#include "engine/core/instantiate.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
namespace {

class TreeCopy : public CopyContext {
public:
    // A binary search, so it works only once CopyFields has sorted map_. An object outside the
    // tree, or null, is not found and comes back unchanged: the copy then refers to the same
    // object as the original does.
    Object* Map(Object* source) const override {
        auto it = std::lower_bound(map_.begin(), map_.end(), source,
                                   [](const std::pair<Object*, Object*>& entry, Object* key) { return entry.first < key; });
        return it == map_.end() || it->first != source ? source : it->second;
    }

    GameObject* CloneTree(const GameObject* source, Scene* scene, Transform* parent) {
        auto owned = std::make_unique<GameObject>(source->Name());
        GameObject* copy = owned.get();
        scene->Adopt(std::move(owned));
        copy->SetTag(source->Tag());
        copy->SetLayer(source->Layer());
        copy->SetActive(source->ActiveSelf());
        map_.emplace_back(const_cast<GameObject*>(source), copy);

        const TypeInfo* transformType = source->transform->GetType();
        // A transform of a derived type is added before copy->transform is read below for the
        // placement, the parent and the pairs.
        if (transformType != Transform::StaticType() && transformType->factory)
            copy->AddComponent(transformType->factory());
        copy->transform->CopyPlacementFrom(*source->transform);
        if (parent) copy->transform->SetParent(parent, false);
        pairs_.push_back({source->transform, copy->transform});
        map_.emplace_back(source->transform, copy->transform);

        for (auto& c : source->Components()) {
            // The transform is already paired above; a second entry would copy its fields twice.
            if (!c || c.get() == source->transform || c->lifecycle.destroyed) continue;
            const TypeInfo* type = c->GetType();
            // A component skipped here gets no entry in map_, so Map leaves references to it
            // pointing at the original.
            if (!type || !type->factory) {
                Log::Error("Instantiate: a component of an unregistered type was not copied", source);
                continue;
            }
            Component* made = copy->AddComponent(type->factory());
            if (auto* from = ComponentCast<Behaviour>(c.get()))
                if (auto* to = ComponentCast<Behaviour>(made)) to->SetEnabled(from->Enabled());
            map_.emplace_back(c.get(), made);
            pairs_.push_back({c.get(), made});
        }
        // Children come after their parent because they need its new transform to attach to.
        for (Transform* child : source->transform->Children()) CloneTree(child->gameObject, scene, copy->transform);
        return copy;
    }

    void CopyFields() {
        // Both passes must stay apart: a field may refer to an object that CloneTree reaches
        // later, which Map could not find yet.
        std::sort(map_.begin(), map_.end());
        for (auto& [from, to] : pairs_) CopyFieldsOf(from->GetType(), *from, *to);
    }

private:
    // Bases first, as TypeInfo::ForEachField visits them.
    void CopyFieldsOf(const TypeInfo* type, const Component& from, Component& to) {
        if (type->base) CopyFieldsOf(type->base, from, to);
        for (auto& field : type->fields) field.copy(from, to, *this);
    }

    // Each original object of the tree with its copy; sorted by original once the tree is made.
    std::vector<std::pair<Object*, Object*>> map_;
    std::vector<std::pair<const Component*, Component*>> pairs_;
};

}  // namespace

GameObject* InstantiateInto(const GameObject* original, Scene* scene, Transform* parent) {
    if (!original || !scene) return nullptr;
    TreeCopy copy;
    GameObject* root = copy.CloneTree(original, scene, parent);
    copy.CopyFields();
    return root;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the object to copy is none");
        return nullptr;
    }
    // Built in a scene that is not loaded, so nothing runs until the copy is complete.
    Scene staging("Staging", -1);
    GameObject* root = InstantiateInto(original, &staging, nullptr);
    // The root has no parent in the staging scene, so the original's world position and rotation
    // are written to it first, for SetParent to keep when it joins `parent`.
    if (worldPositionStays && parent)
        root->transform->SetPositionAndRotation(original->transform->Position(), original->transform->Rotation());
    // The staging scene ends with this function, so the root has to move out of it before the
    // return.
    return AdmitInstance(root, original->Name(), parent, worldPositionStays);
}

GameObject* AdmitInstance(GameObject* root, const std::string& originalName, Transform* parent, bool worldPositionStays) {
    World& world = World::Current();
    // Named before it joins, so code that runs on waking sees the final name: "Crate" gives
    // "Crate(Clone)".
    root->SetName(originalName + "(Clone)");
    // Joining a live scene runs Awake and OnEnable.
    if (parent) root->transform->SetParent(parent, worldPositionStays);
    else world.MoveToScene(root, world.ActiveScene());
    // Asked after the move, since both answers depend on where the root now is; under an inactive
    // parent it is not woken here.
    if (world.IsLive(root) && root->ActiveInHierarchy()) world.ActivateTree(root);
    return root;
}

}  // namespace engine
