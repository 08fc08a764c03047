#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;
class RoutineScheduler;
class SceneLoader;

// The running engine: scenes, the frame loop's phases, lifecycles, routines, delayed calls and
// pending destruction. One exists at a time (the application's, or a test fixture's).
class World {
public:
    // `contentDir` holds build.json, scenes/ and Resources/.
    explicit World(std::string contentDir);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    const std::string& ContentDir() const { return contentDir_; }

    // One frame of `realDeltaSeconds` of real time (the stepped clock's step in tests and headless).
    void Step(double realDeltaSeconds);

    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    template <typename T>
    T* FindSystem() const {
        for (auto* s : systems_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    Scene* PersistentScene() const { return persistent_.get(); }
    // Scenes whose objects live and run: the loaded ones, then the persistent one.
    std::vector<Scene*> LiveScenes() const;
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes_; }
    SceneLoader& Loader() { return *loader_; }
    // Per-world state of an engine module (resource cache, input state...), made on first use and
    // dropped with the world after its scenes.
    template <typename T>
    T& Extension() {
        // The last world's slot is remembered per type: a load asks for the resource cache and the
        // render registry thousands of times, and a look-up by type hashes the type's name.
        struct Remembered {
            std::uint64_t world = 0;
            T* extension = nullptr;
        };
        static Remembered remembered;
        if (remembered.world == serial_) return *remembered.extension;
        auto& slot = extensions_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        remembered = {serial_, static_cast<T*>(slot.get())};
        return *remembered.extension;
    }
    RoutineScheduler& Routines() { return *routines_; }

    // Lifecycle, called by GameObject, Behaviour and the scene loader.
    bool IsLive(const GameObject* object) const;
    void ActivateTree(GameObject* root);  // Awake/OnEnable where due, parent before children
    void DeactivateTree(GameObject* root);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    void QueueStart(Component* component);
    void RequestDestroy(Object* object, float delaySeconds);
    void DestroyNow(Object* object);
    void MoveToScene(GameObject* object, Scene* scene);
    Scene* AddLoadedScene(std::unique_ptr<Scene> scene);
    void UnloadScene(Scene* scene);

    // Delayed calls by method name on scaled time.
    void Invoke(Behaviour* owner, const std::string& method, float delaySeconds, float repeatSeconds);
    void CancelInvoke(const Behaviour* owner, const std::string* method);
    bool IsInvoking(const Behaviour* owner, const std::string* method) const;
    // True the first time this world is told of `report`: a fault met again every frame (a call by
    // name that finds no method, a message that finds no receiver) is logged once.
    bool FirstReport(const std::string& report) { return reported_.insert(report).second; }

    // Application events for every live component.
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Backends draw here; OnGUI of every live component runs inside it.
    void CallOnGUI();

private:
    struct PendingInvoke {
        Ref<Behaviour> owner;
        std::string method;
        double due;
        float repeat;
    };
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };

    template <typename F>
    void ForEachLiveComponent(unsigned callback, F&& call);
    template <typename F>
    void EachSystem(F&& call);
    // Copies of a list taken for one loop over it, kept for reuse so that a frame allocates
    // nothing; loops may nest (a callback that runs another phase), each takes its own.
    template <typename T>
    struct SnapshotPool {
        std::vector<std::unique_ptr<std::vector<T>>> buffers;
        size_t depth = 0;
        std::vector<T>& Take() {
            if (buffers.size() <= depth) buffers.push_back(std::make_unique<std::vector<T>>());
            return *buffers[depth++];
        }
    };
    template <typename T>
    struct Taken {
        SnapshotPool<T>& pool;
        std::vector<T>& list;
        explicit Taken(SnapshotPool<T>& from) : pool(from), list(from.Take()) {}
        ~Taken() { --pool.depth; }
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;
    };
    SnapshotPool<Scene*> sceneSnapshots_;
    SnapshotPool<EngineSystem*> systemSnapshots_;
    void FillLiveScenes(std::vector<Scene*>& live) const;
    void RunStarts();
    // The tree walks' list of children (treeWalk_): pushes `root`'s, returning where they start;
    // visits them (those still alive) and pops them.
    size_t PushChildren(GameObject* root);
    template <typename Visit>
    void WalkChildren(size_t first, Visit&& visit);
    void RunInvokes();
    void RunPendingDestroys();
    void FreeGraveyard();
    void DestroyGameObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);

    std::string contentDir_;
    std::vector<EngineSystem*> systems_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* activeScene_ = nullptr;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneLoader> loader_;
    std::vector<Ref<Component>> pendingStarts_;
    // The children ActivateTree and DeactivateTree are about to visit, nested calls stacked above
    // their callers' (callbacks may reparent or destroy them): one list kept, none made per call.
    std::vector<Ref<GameObject>> treeWalk_;
    std::vector<PendingInvoke> invokes_;
    std::unordered_set<std::string> reported_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<Object>> graveyard_;  // destroyed now, freed at the end of the frame
    std::vector<std::unique_ptr<Scene>> deadScenes_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
    // Tells this world from every other one made in the process (one may take a freed one's address).
    std::uint64_t serial_;
    bool quitRequested_ = false;
    bool inFrame_ = false;
    bool componentsDestroyed_ = false;  // since the last sweep of the objects' component lists
};

}  // namespace engine
