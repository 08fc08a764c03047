#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {

// A component that can be switched on and off, runs routines and takes delayed calls by name.
class Behaviour : public Component {
public:
    static const TypeInfo* StaticType();
    const TypeInfo* GetType() const override { return StaticType(); }
    using ReflectedSelf = Behaviour;

    bool Enabled() const { return enabled_; }
    // Calls OnEnable/OnDisable when the object is active; disabling stops the routines.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const override;

    // Runs the routine at once up to its first wait; it then belongs to this behaviour and stops
    // when the behaviour is disabled or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Calls the method by name after `delaySeconds` of scaled time (then every `repeatSeconds`).
    void Invoke(const std::string& method, float delaySeconds);
    void InvokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

};

}  // namespace engine
