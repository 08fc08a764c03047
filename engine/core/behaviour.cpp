/*
 * Gives components their on/off switch and passes routines and delayed calls to the current World,
 * which keeps and runs them. This class holds no list of either; it hands itself over as the
 * owner, so the World can find what belongs to it.
 */
#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"

namespace engine {

const TypeInfo* Behaviour::StaticType() {
    static const TypeInfo* info = [] {
        TypeInfo& t = TypeRegistry::Register("Behaviour");
        // Asking for the base type here registers Component first if needed, whatever order the
        // static objects are built in.
        t.base = Component::StaticType();
        return &t;
    }();
    return info;
}

namespace {
// Registers the type at program start, even if nothing else asks for it.
[[maybe_unused]] const TypeInfo* const kBehaviourType = Behaviour::StaticType();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag changes before the World is told, so callbacks already see the new value. On an
    // inactive object only the flag changes.
    enabled_ = enabled;
    if (!World::Exists() || !gameObject || !World::Current().IsLive(gameObject) || !gameObject->ActiveInHierarchy())
        return;
    if (enabled) World::Current().EnableComponent(this);
    else World::Current().DisableComponent(this);
}

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && Component::IsActiveAndEnabled(); }

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Coroutine couldn't be started because the behaviour is inactive or disabled", this);
        return {};
    }
    return World::Current().Routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine coroutine) {
    // Stopping does nothing when no World exists, so it can be called after the World is gone.
    if (World::Exists()) World::Current().Routines().Stop(coroutine.id);
}

void Behaviour::StopAllCoroutines() {
    if (World::Exists()) World::Current().Routines().StopAll(this);
}

void Behaviour::Invoke(const std::string& method, float delaySeconds) {
    // The -1 takes the place of the repeat interval and marks a call that happens once.
    World::Current().Invoke(this, method, delaySeconds, -1);
}

void Behaviour::InvokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds) {
    World::Current().Invoke(this, method, delaySeconds, repeatSeconds);
}

// A null name means every pending call of this behaviour; the overloads with a name pass its
// address to narrow it to one method.
void Behaviour::CancelInvoke() { World::Current().CancelInvoke(this, nullptr); }
void Behaviour::CancelInvoke(const std::string& method) { World::Current().CancelInvoke(this, &method); }
bool Behaviour::IsInvoking() const { return World::Current().IsInvoking(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& method) const { return World::Current().IsInvoking(this, &method); }

}  // namespace engine
