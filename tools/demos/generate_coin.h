#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {
class Text;
}

// Each press of the pointer sends a coin from the pointer to the target and counts it.
class GenerateCoin : public engine::Behaviour {
    ENGINE_COMPONENT(GenerateCoin, engine::Behaviour)
public:
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Text> Score;

    void Update() override;
    int CurrentScore() const { return score_; }

private:
    int score_ = 5;
};
