/*
 * Runs the frame and the lifecycle of scenes, objects and components. Step drives starts, fixed
 * steps, updates, delayed calls and the systems' phases, and ends with destruction, scene loading
 * and freeing. Destruction has two stages: callbacks run and ownership moves to the graveyard
 * first, and the memory goes later in FreeGraveyard, so loops further up the stack can still read
 * what they point at. Callbacks may create, destroy or move things at nearly any point, which is
 * why the loops here go by index, by snapshot or through Ref.
 */
#include "engine/core/world.h"

#include "engine/input/input.h"

#include <algorithm>

#include "engine/assets/scene_loader.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/type_info.h"

namespace engine {
namespace {
World* current = nullptr;
// A world takes a new number when it is made and another while it is torn down, so no serial is
// given twice.
std::uint64_t worldsMade = 0;

// Tests the component's own switch only; whether its object is active is checked separately.
bool IsEnabledComponent(const Component* c) { return c->EnabledFlag(); }
}  // namespace

World::World(std::string contentDir)
    : contentDir_(std::move(contentDir)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      routines_(std::make_unique<RoutineScheduler>()),
      serial_(++worldsMade) {
    if (current) Log::Error("A second World was made while one exists; the newest one is current");
    current = this;
    Time::Reset();
    Input::Reset();
    // This scene is not in scenes_: FillLiveScenes adds it by hand, and IsLive needs its loaded
    // flag.
    persistent_->SetLoaded(true);
    loader_ = std::make_unique<SceneLoader>(*this);
    auto untitled = std::make_unique<Scene>("Untitled", -1);
    untitled->SetLoaded(true);
    activeScene_ = untitled.get();
    scenes_.push_back(std::move(untitled));
}

World::~World() {
    // Everything is destroyed with its callbacks, the persistent objects last.
    while (!scenes_.empty()) UnloadScene(scenes_.back().get());
    UnloadScene(persistent_.get());
    loader_.reset();
    graveyard_.clear();
    // Extensions asked for from here on are made anew, as in a world of their own.
    serial_ = ++worldsMade;
    extensions_.clear();
    routines_.reset();
    deadScenes_.clear();
    scenes_.clear();
    // A newer world may have taken over meanwhile; that one stays current.
    if (current == this) current = nullptr;
}

World& World::Current() { return *current; }
bool World::Exists() { return current != nullptr; }

void World::AddSystem(EngineSystem* system) {
    systems_.push_back(system);
    // The sort is stable, so systems of equal order run in the order they were added.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
}

void World::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

std::vector<Scene*> World::LiveScenes() const {
    std::vector<Scene*> live;
    FillLiveScenes(live);
    return live;
}

// Refills the caller's list. The persistent scene comes last, so its objects get a callback after
// those of the other scenes.
void World::FillLiveScenes(std::vector<Scene*>& live) const {
    live.clear();
    for (auto& scene : scenes_)
        if (scene->IsLoaded()) live.push_back(scene.get());
    live.push_back(persistent_.get());
}


bool World::IsLive(const GameObject* object) const {
    Scene* scene = object ? object->GetScene() : nullptr;
    return scene && scene->IsLoaded() && !object->lifecycleDead_;
}

template <typename F>
void World::ForEachLiveComponent(unsigned callback, F&& call) {
    // Scenes are listed up front, so one loaded by a callback waits for the next walk. One
    // unloaded by a callback stays in deadScenes_ until FreeGraveyard, which keeps its pointer in
    // this list valid.
    Taken<Scene*> live(sceneSnapshots_);
    FillLiveScenes(live.list);
    for (Scene* scene : live.list) {
        auto& objects = scene->MutableObjects();
        // By index: callbacks may create objects (they run from the next frame on).
        size_t count = objects.size();
        // One object's live components in order, until a call moves, destroys or hides the object.
        auto visit = [&](size_t i) {
            GameObject* object = objects[i].get();
            if (!object || !object->ActiveInHierarchy() || object->lifecycleDead_) return;
            auto& components = object->components_;
            for (size_t k = 0; k < components.size(); ++k) {
                Component* c = components[k].get();
                // A component whose Start has not run gets no callbacks; one added during Update
                // first hears of Update after a later RunStarts.
                if (!c || c->lifecycle.destroyed || !c->lifecycle.started || !IsEnabledComponent(c)) continue;
                const TypeInfo* type = c->GetType();
                // Application events (kCallsEverything) reach every component, whatever it overrides.
                if (type && callback != kCallsEverything && !(type->callbacks & callback)) continue;
                call(c);
                // The slot is looked at again because the call may have emptied it; a released
                // object waits in the graveyard, so `object` can still be compared and read.
                if (!objects[i] || objects[i].get() != object || !object->ActiveInHierarchy()) break;
            }
        };
        if (callback == kCallsEverything) {
            for (size_t i = 0; i < count && i < objects.size(); ++i) visit(i);
            continue;
        }
        // Only the objects listed for this callback, in slot order; a list that changes under
        // the loop (a component added meanwhile) is re-entered after the last slot visited.
        const auto& slots = scene->SlotsWith(callback);
        uint64_t version = scene->SlotListsVersion();
        size_t at = 0;
        size_t last = 0;
        bool visited = false;
        for (;;) {
            if (scene->SlotListsVersion() != version) {
                version = scene->SlotListsVersion();
                // With last = 5 and the list grown from {2, 5, 9} to {1, 2, 5, 7, 9}, the search
                // lands on 7: nothing is visited twice and slot 1 is not gone back to. `visited`
                // tells "nothing yet" from "slot 0 was the last".
                at = visited ? static_cast<size_t>(std::upper_bound(slots.begin(), slots.end(), last) - slots.begin())
                             : 0;
            }
            if (at >= slots.size()) break;
            size_t i = slots[at++];
            // Slots rise, so the first one at or past `count` ends this scene.
            if (i >= count || i >= objects.size()) break;
            last = i;
            visited = true;
            visit(i);
        }
    }
}

// Runs one phase over the systems there were when it began: a system made during the phase (a
// click that starts the first tween) waits for the next phase, and one removed meanwhile is
// skipped, so the list may change under the loop.
template <typename F>
void World::EachSystem(F&& call) {
    Taken<EngineSystem*> snapshot(systemSnapshots_);
    snapshot.list.assign(systems_.begin(), systems_.end());
    for (EngineSystem* s : snapshot.list)
        if (std::find(systems_.begin(), systems_.end(), s) != systems_.end()) call(s);
}

void World::Step(double realDeltaSeconds) {
    inFrame_ = true;
    ++Time::frameCount;
    // A negative delta counts as 0, so the clocks never run backwards.
    float realDelta = static_cast<float>(std::max(0.0, realDeltaSeconds));
    Time::unscaledDeltaTime = realDelta;
    Time::realtimeSinceStartup += realDelta;
    Time::unscaledTime += realDelta;
    // With a real delta of 0.5, a maximumDeltaTime of 0.1 and a timeScale of 2 this is 0.2, while
    // the unscaled clocks take the full 0.5.
    float scaledDelta = std::min(realDelta, Time::maximumDeltaTime) * Time::timeScale;
    // Kept apart because the fixed steps overwrite Time::time; it is put back after them.
    double frameTime = Time::time + scaledDelta;

    RunStarts();
    // Backends and input scripts feed the input before this point; this frame sees it all.
    EachSystem([](EngineSystem* s) { s->EarlyUpdate(); });
    Input::BeginFrame();

    // Fixed steps catch up with scaled time, at most maximumDeltaTime of it per frame.
    Time::inFixedTimeStep = true;
    // With fixedTime at 1.00, a step of 0.02 and a frame time of 1.05, steps run to 1.02 and 1.04,
    // and the remaining 0.01 carries over to later frames. The small tolerance lets a step run
    // that rounding puts just past the frame time. A step length of 0 would never end the loop,
    // hence the first test.
    while (Time::fixedDeltaTime > 0 && Time::fixedTime + Time::fixedDeltaTime <= frameTime + 1e-9) {
        Time::fixedTime += Time::fixedDeltaTime;
        Time::time = Time::fixedTime;
        Time::deltaTime = Time::fixedDeltaTime;
        ForEachLiveComponent(kCallsFixedUpdate, [](Component* c) { c->FixedUpdate(); });
        EachSystem([](EngineSystem* s) { s->FixedStep(); });
    }
    Time::inFixedTimeStep = false;
    Time::time = frameTime;
    Time::deltaTime = scaledDelta;

    // Components enabled by the systems or by the fixed steps get their Start before the first
    // Update.
    RunStarts();
    ForEachLiveComponent(kCallsUpdate, [](Component* c) { c->Update(); });
    routines_->Resume(RoutineScheduler::Phase::Update);
    RunInvokes();
    EachSystem([](EngineSystem* s) { s->AfterUpdate(); });
    ForEachLiveComponent(kCallsLateUpdate, [](Component* c) { c->LateUpdate(); });
    EachSystem([](EngineSystem* s) { s->LateFrame(); });
    EachSystem([](EngineSystem* s) { s->Render(); });
    routines_->Resume(RoutineScheduler::Phase::EndOfFrame);
    EachSystem([](EngineSystem* s) { s->EndOfFrame(); });

    RunPendingDestroys();
    loader_->Advance();
    // Destroys asked for while the loader advanced go in this frame too, and the graveyard is
    // freed only after both passes.
    RunPendingDestroys();
    FreeGraveyard();
    inFrame_ = false;
}

void World::CallOnGUI() {
    ForEachLiveComponent(kCallsOnGUI, [](Component* c) { c->OnGUI(); });
}

void World::RunStarts() {
    // Start may enable more components: those start in this same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].Get();
        // One that is disabled when its turn comes is dropped; EnableComponent queues it again
        // when it is next enabled.
        if (!c || c->lifecycle.started || !c->IsActiveAndEnabled()) continue;
        // Set before the call, so a component that switches itself off and on inside Start is not
        // queued again.
        c->lifecycle.started = true;
        c->Start();
    }
    pendingStarts_.clear();
}

// A component enabled twice before its Start may be queued twice; RunStarts skips the second entry
// by its `started` flag.
void World::QueueStart(Component* component) {
    if (!component->lifecycle.started) pendingStarts_.emplace_back(component);
}

// Wakes and enables the components of an active, live object, then goes on to its children.
// Components A and B get A.Awake, A.OnEnable, B.Awake, B.OnEnable; a disabled one still gets
// Awake. The flags keep a repeated walk from delivering Awake or OnEnable a second time.
void World::ActivateTree(GameObject* root) {
    if (!root->ActiveInHierarchy() || !IsLive(root)) return;
    // A callback may destroy the object or switch it off, so both are checked after each one and
    // the walk stops there.
    Ref<GameObject> self(root);
    auto& components = root->components_;
    for (size_t k = 0; k < components.size() && self; ++k) {
        Component* c = components[k].get();
        if (!c || c->lifecycle.destroyed) continue;
        if (!c->lifecycle.awoken) {
            c->lifecycle.awoken = true;
            c->Awake();
            if (!self || !root->ActiveInHierarchy()) return;
        }
        if (!c->lifecycle.destroyed && IsEnabledComponent(c)) EnableComponent(c);
        if (!self || !root->ActiveInHierarchy()) return;
    }
    if (!self) return;
    size_t first = PushChildren(root);
    WalkChildren(first, [this](GameObject* child) { ActivateTree(child); });
}

// Must run while the tree still counts as active, since an inactive object returns at once.
void World::DeactivateTree(GameObject* root) {
    if (!root->ActiveInHierarchy()) return;
    // Listed before the callbacks run, so a child that an OnDisable moves elsewhere is still
    // visited.
    size_t first = PushChildren(root);
    for (auto& c : root->components_)
        if (c && c->lifecycle.enabledDelivered) DisableComponent(c.get());
    WalkChildren(first, [this](GameObject* child) { DeactivateTree(child); });
}

// treeWalk_ is one stack shared by nested walks. Three children pushed at 0 to 2 are visited in
// turn; if the second has two of its own, they take 3 and 4 and are popped before the third is
// visited. Each push needs its WalkChildren, which does the popping.
size_t World::PushChildren(GameObject* root) {
    size_t first = treeWalk_.size();
    for (Transform* child : root->transform->Children()) treeWalk_.emplace_back(child->gameObject);
    return first;
}

template <typename Visit>
void World::WalkChildren(size_t first, Visit&& visit) {
    // By index: nested walks push onto the same list (and may move it) before they pop again.
    size_t end = treeWalk_.size();
    for (size_t i = first; i < end; ++i)
        if (GameObject* child = treeWalk_[i].Get()) visit(child);
    treeWalk_.erase(treeWalk_.begin() + static_cast<long>(first), treeWalk_.end());
}

void World::EnableComponent(Component* component) {
    if (component->lifecycle.enabledDelivered || component->lifecycle.destroyed) return;
    if (!component->lifecycle.awoken) {
        component->lifecycle.awoken = true;
        component->Awake();
    }
    // Set before OnEnable, so a component that disables itself in there still gets the matching
    // OnDisable.
    component->lifecycle.enabledDelivered = true;
    QueueStart(component);
    component->OnEnable();
}

void World::DisableComponent(Component* component) {
    if (!component->lifecycle.enabledDelivered) return;
    component->lifecycle.enabledDelivered = false;
    // Routines end here, but calls made through Invoke go on while the component is disabled,
    // until cancelled or the owner is destroyed.
    if (auto* b = ComponentCast<Behaviour>(component)) routines_->StopAll(b);
    component->OnDisable();
}

// The delay counts in scaled time, so it stands still at a timeScale of 0. A delayed request does
// not mark the object, so an immediate one can still overtake it; the delayed entry is then
// dropped once its Ref is empty. Repeated immediate requests queue the object once.
void World::RequestDestroy(Object* object, float delaySeconds) {
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({Ref<Object>(object), Time::time + delaySeconds});
        return;
    }
    if (object->IsDestroyRequested()) return;
    object->MarkDestroyRequested();
    if (auto* go = dynamic_cast<GameObject*>(object)) go->destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void World::RunPendingDestroys() {
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (!delayedDestroys_[i].object) {
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else if (delayedDestroys_[i].due <= Time::time) {
            Object* o = delayedDestroys_[i].object.Get();
            // Taken out before the destroy, whose callbacks may add entries and move the list. The
            // index stays, as the next entry has slid into this place.
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            DestroyNow(o);
        } else {
            ++i;
        }
    }
    // OnDestroy may ask for more destruction: those go in this same pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i)
        if (Object* o = destroyQueue_[i].Get()) DestroyNow(o);
    destroyQueue_.clear();
}

// The static_cast relies on the registered base chain matching the C++ inheritance; objects
// without such a type fall through to the dynamic casts.
void World::DestroyNow(Object* object) {
    // A component is told by its registered type, not by dynamic_cast with its type-name compares
    // across the shared libraries: a merge destroys a renderer and a filter for every piece.
    if (const TypeInfo* type = object->GetType(); type && type->IsA(Component::StaticType()))
        DestroyComponentNow(static_cast<Component*>(object));
    else if (auto* go = dynamic_cast<GameObject*>(object)) DestroyGameObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(c);
    else object->ClearLifeline();
}

void World::DestroyComponentNow(Component* component) {
    if (component->lifecycle.destroyed) return;
    if (ComponentCast<Transform>(component)) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its GameObject", component->gameObject);
        return;
    }
    // Comes before the destroyed mark, so OnDisable is delivered ahead of OnDestroy. A component
    // that never woke gets neither.
    DisableComponent(component);
    component->lifecycle.destroyed = true;
    if (component->lifecycle.awoken) component->OnDestroy();
    // Done while the Refs in invokes_ still yield the owner, which is how CancelInvoke matches.
    // For a component that is no Behaviour the cast gives null and the call does nothing.
    CancelInvoke(ComponentCast<Behaviour>(component), nullptr);
    component->ClearLifeline();
    componentsDestroyed_ = true;
    // The emptied slot stays in the list so that index loops over the components keep their place;
    // componentsDestroyed_ has FreeGraveyard clear such slots out.
    for (auto& slot : component->gameObject->components_)
        if (slot.get() == component) graveyard_.push_back(std::move(slot));
}

// Takes down the object with its subtree in passes: disable, OnDestroy, lifelines, detaching,
// release. Each pass covers the members before the next begins, so OnDestroy runs before this
// method takes the hierarchy apart.
void World::DestroyGameObjectNow(GameObject* object) {
    if (object->lifecycleDead_) return;
    std::vector<GameObject*> subtree;
    object->CollectSubtree(subtree);
    bool live = IsLive(object);
    if (live && object->ActiveInHierarchy()) DeactivateTree(object);
    for (GameObject* member : subtree) {
        // Set before the member's own OnDestroy, so a request from there to destroy it again
        // returns at once and a walk under way skips it.
        member->lifecycleDead_ = true;
        for (auto& c : member->components_) {
            if (!c || c->lifecycle.destroyed) continue;
            c->lifecycle.destroyed = true;
            if (c->lifecycle.awoken) c->OnDestroy();
            if (auto* b = ComponentCast<Behaviour>(c.get())) CancelInvoke(b, nullptr);
        }
    }
    Transform* parent = object->transform->Parent();
    for (GameObject* member : subtree) {
        for (auto& c : member->components_)
            if (c) c->ClearLifeline();
        member->ClearLifeline();
    }
    if (parent) {
        // Detached before the parent's components are told, so they do not hear of the change too
        // early.
        object->transform->DetachFromParentForDestroy();
        for (auto& c : parent->gameObject->components_)
            if (c && !c->lifecycle.destroyed) c->OnTransformChildrenChanged();
    }
    for (GameObject* member : subtree) member->transform->DetachFromParentForDestroy();
    for (GameObject* member : subtree) {
        Scene* scene = member->GetScene();
        if (!scene) continue;
        // Kept rather than freed, since a caller up the stack may be inside a callback of this
        // very object.
        if (auto owned = scene->Release(member)) graveyard_.push_back(std::move(owned));
    }
}

// Must not run from inside a component callback, whose own object may be among those freed. The
// visit to every live object happens only after a component was destroyed on its own; destroying
// whole objects does not ask for it.
void World::FreeGraveyard() {
    for (auto& scene : scenes_) scene->Compact();
    persistent_->Compact();
    if (componentsDestroyed_) {
        componentsDestroyed_ = false;
        Taken<Scene*> live(sceneSnapshots_);
        FillLiveScenes(live.list);
        for (Scene* scene : live.list)
            for (auto& object : scene->MutableObjects())
                if (object) object->RemoveDestroyedComponents();
    }
    graveyard_.clear();
    deadScenes_.clear();
}

// Moves the subtree together, handing ownership from scene to scene. A member that no scene hands
// over only has its scene set.
void World::MoveToScene(GameObject* object, Scene* scene) {
    std::vector<GameObject*> subtree;
    object->CollectSubtree(subtree);
    for (GameObject* member : subtree) {
        Scene* from = member->GetScene();
        if (from == scene) continue;
        std::unique_ptr<GameObject> owned = from ? from->Release(member) : nullptr;
        if (owned) scene->Adopt(std::move(owned));
        else member->SetSceneInternal(scene);
    }
}

// Neither wakes the scene's objects nor makes it the active scene.
Scene* World::AddLoadedScene(std::unique_ptr<Scene> scene) {
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    raw->SetLoaded(true);
    return raw;
}

void World::UnloadScene(Scene* scene) {
    if (!scene) return;
    // Done while the scene still counts as loaded, because DestroyGameObjectNow sends OnDisable
    // only to live objects.
    for (GameObject* root : scene->RootGameObjects()) DestroyGameObjectNow(root);
    // Objects released from the scene are in the graveyard; free the rest with the scene.
    scene->SetLoaded(false);
    if (scene == persistent_.get()) return;
    for (auto it = scenes_.begin(); it != scenes_.end(); ++it)
        if (it->get() == scene) {
            // Set aside until FreeGraveyard, since a component walk may still hold this scene.
            deadScenes_.push_back(std::move(*it));
            scenes_.erase(it);
            break;
        }
    if (activeScene_ == scene) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void World::Invoke(Behaviour* owner, const std::string& method, float delaySeconds, float repeatSeconds) {
    invokes_.push_back({Ref<Behaviour>(owner), method, Time::time + delaySeconds, repeatSeconds});
}

// A null `method` cancels all of the owner's calls. Entries only lose their owner and RunInvokes
// erases them later, so cancelling from inside a delayed call does not shift the list.
void World::CancelInvoke(const Behaviour* owner, const std::string* method) {
    if (!owner) return;
    for (auto& invoke : invokes_)
        if (invoke.owner.Get() == owner && (!method || invoke.method == *method)) invoke.owner = nullptr;
}

bool World::IsInvoking(const Behaviour* owner, const std::string* method) const {
    for (auto& invoke : invokes_)
        if (invoke.owner.Get() == owner && (!method || invoke.method == *method)) return true;
    return false;
}

void World::RunInvokes() {
    // Calls added while this runs wait for the next frame.
    size_t count = invokes_.size();
    for (size_t i = 0; i < count && i < invokes_.size(); ++i) {
        Behaviour* owner = invokes_[i].owner.Get();
        if (!owner || invokes_[i].due > Time::time) continue;
        // Found before the call, which may add delayed calls (and move this list).
        const MethodInfo* m = owner->GetType() ? owner->GetType()->FindMethod(invokes_[i].method) : nullptr;
        if (!m) {
            const std::string report = "Trying to Invoke method: " + invokes_[i].method + " couldn't be called.";
            if (FirstReport(report + std::to_string(owner->GetInstanceID()))) Log::Error(report, owner);
        }
        // Adding to `due` keeps the rhythm: due at 1.0 with a repeat of 0.5 and run at 1.2, the
        // next call is due at 1.5, not 1.7. A late call runs once per frame until it has caught
        // up. This is settled before the call, so the method can cancel its own repeats.
        if (invokes_[i].repeat > 0) invokes_[i].due += invokes_[i].repeat;
        else invokes_[i].owner = nullptr;
        if (!m) continue;
        m->invoke(*owner, Variant());
    }
    std::erase_if(invokes_, [](const PendingInvoke& i) { return !i.owner; });
}

// Focus, pause and quit pass the same checks as frame callbacks: components that are disabled, not
// started or on inactive objects do not hear them.
void World::SendApplicationFocus(bool focused) {
    ForEachLiveComponent(kCallsEverything, [focused](Component* c) { c->OnApplicationFocus(focused); });
}
void World::SendApplicationPause(bool paused) {
    ForEachLiveComponent(kCallsEverything, [paused](Component* c) { c->OnApplicationPause(paused); });
}
void World::SendApplicationQuit() {
    ForEachLiveComponent(kCallsEverything, [](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace engine
