#pragma once
#include <mutex>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Owner of the engine's time scale. Callers set the game's wanted scale (0 to pause, 0.5 for slow
// motion, 1 to play); objects that must stop play whatever that wish register as freeze locks, and
// while any lock is registered the engine runs at 0. One instance, kept across scene loads, made
// on first use.
class TimeManager : public engine::Behaviour {
    ENGINE_COMPONENT(TimeManager, engine::Behaviour)
public:
    // The wanted scale, or 0 while any lock is registered.
    static float GetScale();
    // Stores the wanted scale; applies it to the engine at once when nothing is locked.
    static void SetScale(float value);
    // The scale is at most 0.001.
    static bool IsTimeFreeze();
    // Registers `item` as a lock (once per object).
    static void FreezeTime(engine::GameObject* item);
    // Removes the lock of `item`; without an instance nothing happens (none is made for it).
    static void UnFreezeTime(engine::GameObject* item);

    static TimeManager* Instance() { return GetInstance(); }
    static TimeManager* GetInstance();
    // The stored instance without making one; may be none.
    static TimeManager* UnSafeInstance() { return instance.Get(); }

    int lockTimeFreezeItemsCount() const { return static_cast<int>(lockTimeFreezeItems.size()); }
    bool WillBeDestroyed() const { return willDestroy; }
    virtual void Init();

    void Awake() override;
    void Update() override;

    // Keep the instance's root object across scene loads.
    static inline bool dontDestroyOnLoad = true;

protected:
    float preTimeScale = 1;
    std::vector<engine::Ref<engine::GameObject>> lockTimeFreezeItems;
    bool initialised = false;
    bool willDestroy = false;

private:
    static inline engine::Ref<TimeManager> instance;
    static inline std::mutex instanceLock;
};
