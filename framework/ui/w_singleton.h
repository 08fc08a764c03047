#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Singleton of a component placed in a scene: the instance is the component that registered
// itself at creation or, failing that, the first active one found in the loaded scenes. Nothing is
// ever created. A second live instance destroys its whole object at creation.
template <typename T>
class wSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!m_instance) m_instance = engine::FindObjectOfType<T>();
        return m_instance.Get();
    }

    // Derived types that add work at creation call this first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!m_instance) m_instance = self;
        else if (m_instance.Get() != self) engine::Destroy(gameObject);
    }

protected:
    static inline engine::Ref<T> m_instance;
};
