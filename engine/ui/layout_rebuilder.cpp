/*
 * Finds the layout controllers whose inputs changed and lays out just the subtrees they affect.
 * Controllers register through Track; RebuildDirty hashes the live ones, compares each digest with
 * the stored one, climbs from a changed controller to the top of its chain of groups and rebuilds
 * from there. The forced rebuilds walk down from a given object or the scene roots and leave the
 * stored digests alone, so a later RebuildDirty may lay the same objects out again.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_inputs.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

std::uint64_t layoutEpoch = 0;

// The world's layout controllers with the digest of their inputs at the last pass. The lists
// keep their storage, so a pass with nothing dirty allocates nothing.
struct LayoutControllers {
    struct Entry {
        Ref<Behaviour> controller;
        // Zero stands for never seen or not live, so a new or reactivated controller reads as
        // changed.
        std::uint64_t lastSeen = 0;
    };
    std::vector<Entry> entries;
    std::vector<GameObject*> roots;
};

bool HasEnabledGroup(GameObject* object) {
    return object->FindComponent<LayoutGroup>([](LayoutGroup& g) { return g.Enabled(); }) != nullptr;
}

// A controller's sizes feed the group of its parent, and so on up: the rebuild starts at the
// outermost object of that chain.
GameObject* LayoutRoot(GameObject* object) {
    // Stops at the first parent that is inactive or has no enabled group: in A > B > C with groups
    // on A and B, C yields A; without B's group it yields C itself.
    for (Transform* parent = object->transform->Parent(); parent && parent->gameObject->ActiveInHierarchy() &&
                                                          HasEnabledGroup(parent->gameObject);
         parent = parent->Parent())
        object = parent->gameObject;
    return object;
}

bool IsBelow(GameObject* object, GameObject* ancestor) {
    for (Transform* t = object->transform->Parent(); t; t = t->Parent())
        if (t->gameObject == ancestor) return true;
    return false;
}

// Parents before children: a group sizes its children before their own groups place theirs.
void Rebuild(GameObject* object) {
    if (!object->ActiveInHierarchy()) return;
    if (ComponentCast<RectTransform>(object->transform)) {
        // Fitters go first, so the object's own size is set before its groups place children in
        // it.
        for (auto& c : object->Components())
            if (auto* fitter = c && !c->lifecycle.destroyed ? ComponentCast<ContentSizeFitter>(c.get()) : nullptr)
                if (fitter->Enabled()) fitter->SetLayout();
        for (auto& c : object->Components())
            if (auto* group = c && !c->lifecycle.destroyed ? ComponentCast<LayoutGroup>(c.get()) : nullptr)
                if (group->Enabled()) group->SetLayout();
    }
    // Children are visited even when this object has no RectTransform, so layouts under plain
    // objects are reached.
    for (Transform* child : object->transform->Children()) Rebuild(child->gameObject);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root && root->gameObject) Rebuild(root->gameObject);
}

void LayoutRebuilder::RebuildAll() {
    if (!World::Exists()) return;
    for (Scene* scene : World::Current().LiveScenes())
        for (GameObject* root : scene->RootGameObjects()) Rebuild(root);
}

void LayoutRebuilder::Track(Behaviour* controller) {
    if (!World::Exists() || !controller) return;
    World::Current().Extension<LayoutControllers>().entries.push_back({controller, 0});
}

void LayoutRebuilder::MarkAllDirty() { ++layoutEpoch; }

void LayoutRebuilder::RebuildDirty() {
    if (!World::Exists()) return;
    World& world = World::Current();
    auto& tracked = world.Extension<LayoutControllers>();
    // Dead entries must go first, because the loop below dereferences every controller.
    std::erase_if(tracked.entries, [](const LayoutControllers::Entry& e) { return !e.controller; });
    tracked.roots.clear();
    for (auto& entry : tracked.entries) {
        Behaviour* controller = entry.controller.Get();
        GameObject* object = controller->gameObject;
        bool live = controller->Enabled() && object->ActiveInHierarchy() && world.IsLive(object);
        std::uint64_t seen = live ? LayoutInputs::Of(controller, layoutEpoch) : 0;
        if (seen == entry.lastSeen) continue;
        // Stored before the rebuild, so inputs that the rebuild itself changes differ at the next
        // pass.
        entry.lastSeen = seen;
        if (live) tracked.roots.push_back(LayoutRoot(object));
    }
    auto& roots = tracked.roots;
    for (size_t i = 0; i < roots.size(); ++i) {
        GameObject* root = roots[i];
        // The first of equal roots is kept, and a root below another is skipped because the walk
        // from above reaches it: for {A, B, A} with B under A, one rebuild of A runs.
        bool covered = std::find(roots.begin(), roots.begin() + static_cast<std::ptrdiff_t>(i), root) !=
                       roots.begin() + static_cast<std::ptrdiff_t>(i);
        for (size_t k = 0; k < roots.size() && !covered; ++k) covered = k != i && IsBelow(root, roots[k]);
        if (!covered) Rebuild(root);
    }
}

}  // namespace engine
