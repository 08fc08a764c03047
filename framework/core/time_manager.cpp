/*
 * Keeps the wanted time scale apart from the freeze locks and lets Update bring the engine into
 * line with both. The static calls work on one shared instance, found or made by GetInstance or
 * claimed by Awake. Registering or removing a lock only edits the list, so the engine's scale
 * follows at the next Update.
 */
#include "framework/core/time_manager.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"

ENGINE_REGISTER(TimeManager)
void TimeManager::Reflect(engine::TypeBuilder<TimeManager>& t) {
    t.Field("preTimeScale", &TimeManager::preTimeScale);
}

namespace {
// Stream output drops trailing zeros: 0.5 gives "0.5" and 1 gives "1".
std::string FormatScale(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}
}  // namespace

TimeManager* TimeManager::GetInstance() {
    if (instance) return instance.Get();
    std::lock_guard<std::mutex> guard(instanceLock);
    // Checked again under the lock, since another caller may have stored an instance while this
    // one waited.
    if (instance) return instance.Get();
    auto found = engine::FindObjectsOfType<TimeManager>();
    if (!found.empty()) {
        instance = found.front();
        for (size_t i = 1; i < found.size(); ++i) engine::Destroy(found[i]->gameObject);
        return instance.Get();
    }
    auto* object = engine::GameObject::Create("TimeManager");
    auto* made = object->AddComponent<TimeManager>();
    instance = made;
    // Init does nothing the second time, so this call is harmless if Awake has already run it.
    made->Init();
    return made;
}

void TimeManager::Awake() {
    if (instance && instance.Get() != this) {
        // The flag keeps a duplicate's Update idle until its destruction takes effect.
        willDestroy = true;
        engine::Destroy(gameObject);
        return;
    }
    if (!instance) {
        instance = this;
        Init();
    }
    if (dontDestroyOnLoad) engine::DontDestroyOnLoad(transform->Root()->gameObject);
}

void TimeManager::Init() {
    if (initialised) return;
    initialised = true;
    // Adopts the scale already in force: an engine running at 0.5 keeps 0.5 as the wanted scale.
    preTimeScale = engine::Time::timeScale;
    gameObject->SetName("TimeManager");
}

float TimeManager::GetScale() {
    TimeManager* self = GetInstance();
    return self->lockTimeFreezeItems.empty() ? self->preTimeScale : 0.0f;
}

void TimeManager::SetScale(float value) {
    TimeManager* self = GetInstance();
    // Stored even while locked: after SetScale(0.5) under a lock, play resumes at 0.5 once the
    // last lock goes.
    self->preTimeScale = value;
    if (self->lockTimeFreezeItems.empty() && engine::Time::timeScale != value) engine::Time::timeScale = value;
}

bool TimeManager::IsTimeFreeze() { return GetScale() <= 0.001f; }

void TimeManager::FreezeTime(engine::GameObject* item) {
    TimeManager* self = GetInstance();
    if (!item) return;
    engine::Ref<engine::GameObject> lock(item);
    if (std::find(self->lockTimeFreezeItems.begin(), self->lockTimeFreezeItems.end(), lock) ==
        self->lockTimeFreezeItems.end())
        self->lockTimeFreezeItems.push_back(lock);
}

void TimeManager::UnFreezeTime(engine::GameObject* item) {
    TimeManager* self = instance.Get();
    if (!self || !item) return;
    engine::Ref<engine::GameObject> lock(item);
    std::erase_if(self->lockTimeFreezeItems, [&](const auto& entry) { return entry == lock; });
}

void TimeManager::Update() {
    if (willDestroy) return;
    if (lockTimeFreezeItems.empty()) {
        // Also overwrites a scale that other code wrote to the engine directly.
        float wanted = GetScale();
        if (engine::Time::timeScale != wanted) {
            engine::Time::timeScale = wanted;
            engine::Log::Info("Fix TimeSale :" + FormatScale(wanted));
        }
        return;
    }
    // Set before the clean-up, so if the last lock was a destroyed object, time stays at 0 for
    // this update and resumes at the next.
    engine::Time::timeScale = 0;
    // A destroyed object still counts as a lock until this clean-up.
    std::erase_if(lockTimeFreezeItems, [](const auto& entry) { return entry == nullptr; });
}
