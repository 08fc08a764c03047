/*
 * Shows one block at a time by giving it full scale and the others zero scale. Update adds real
 * time to currentValue, SetIndex() cuts that to a whole number, and SetIndex(int) wraps it into
 * the list, so currentValue itself is left to grow.
 */
#include "framework/core/loading_circle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"

ENGINE_REGISTER(LoadingCircle)
void LoadingCircle::Reflect(engine::TypeBuilder<LoadingCircle>& t) {
    t.Field("currentValue", &LoadingCircle::currentValue)
        .Field("turnSpeed", &LoadingCircle::turnSpeed)
        .Field("circleblocks", &LoadingCircle::circleblocks)
        .Field("inverseDirection", &LoadingCircle::inverseDirection)
        .Method("SetIndex", static_cast<void (LoadingCircle::*)(int)>(&LoadingCircle::SetIndex))
        .Method("ReverseDirection", &LoadingCircle::ReverseDirection);
}

void LoadingCircle::Awake() {
    if (turnSpeed <= 0) {
        engine::Log::Error("Turn speed value should to be bigger than zero", this);
        SetEnabled(false);
    }
}

void LoadingCircle::Update() {
    currentValue += turnSpeed * engine::Time::unscaledDeltaTime;
    SetIndex();
}

void LoadingCircle::SetIndex() { SetIndex(static_cast<int>(currentValue)); }

void LoadingCircle::SetIndex(int index) {
    if (!circleblocks.empty()) {
        int count = static_cast<int>(circleblocks.size());
        // Adding count handles negative input, since % keeps the sign: with 8 blocks, -3 becomes 5
        // and 10 becomes 2.
        index = ((index % count) + count) % count;
    }
    // Done before the scales are set, so the index counts in the final order.
    ReverseDirection();
    for (size_t i = 0; i < circleblocks.size(); ++i) {
        engine::Transform* block = circleblocks[i].Get();
        // An empty slot still takes its turn, with no block shown for that step.
        if (!block) continue;
        block->SetLocalScale(static_cast<int>(i) == index ? engine::Vector3::One() : engine::Vector3::Zero());
    }
}

void LoadingCircle::ReverseDirection() {
    if (!inverseDirection) return;
    std::reverse(circleblocks.begin(), circleblocks.end());
    // Cleared because SetIndex comes here on every update; left set, the order would flip each
    // frame.
    inverseDirection = false;
}
