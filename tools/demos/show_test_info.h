/*
 * Update counts frames and shows a rate once a period has passed, so Start has to set the first
 * period's end beforehand.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

// A frames-per-second counter measured over half-second periods of real time.
class ShowTestInfo : public engine::Behaviour {
    ENGINE_COMPONENT(ShowTestInfo, engine::Behaviour)
public:
    static constexpr float fpsMeasurePeriod = 0.5f;
    static constexpr const char* display = "{0} FPS";

    engine::Ref<engine::Text> info;

    void Start() override;
    void Update() override;

private:
    // 30 frames in a period show as 60 FPS.
    int accumulatedFrames_ = 0;
    double nextPeriodEnd_ = 0;
};
