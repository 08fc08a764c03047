#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

// The shake of a lock mark when a locked item is chosen: its two parts drop to half their scale
// and spring back, the second part first and the first 0.1 s later.
class UnlockAnimate : public engine::Behaviour {
    ENGINE_COMPONENT(UnlockAnimate, engine::Behaviour)
public:
    static constexpr float kSecondDelay = 0.1f;
    static constexpr float kSpringSeconds = 0.5f;

    std::vector<engine::Ref<engine::Transform>> list;
    engine::Vector3 s1;
    engine::Vector3 s2;

    void shake();
    void Play1() { Spring(0, s1); }
    void Play2() { Spring(1, s2); }

    void Start() override;

private:
    void Spring(size_t index, engine::Vector3 scale);
};
