#pragma once
#include <functional>

#include "engine/math/vector.h"
#include "engine/tween/ease.h"

namespace engine {
class Transform;
}

// Tweens a transform's local scale on real time without stopping tweens already running on it,
// then calls `done` (when given); shared by the pulse components.
void TweenScaleUnscaled(engine::Transform* transform, engine::Vector3 scale, float seconds, engine::Ease ease,
                        std::function<void()> done = {});
