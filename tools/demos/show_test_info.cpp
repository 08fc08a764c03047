#include "tools/demos/show_test_info.h"

#include <string>

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

ENGINE_REGISTER(ShowTestInfo)
void ShowTestInfo::Reflect(engine::TypeBuilder<ShowTestInfo>& t) { t.Field("info", &ShowTestInfo::info); }

void ShowTestInfo::Start() { nextPeriodEnd_ = engine::Time::realtimeSinceStartup + fpsMeasurePeriod; }

void ShowTestInfo::Update() {
    ++accumulatedFrames_;
    if (engine::Time::realtimeSinceStartup <= nextPeriodEnd_) return;
    int fps = static_cast<int>(accumulatedFrames_ / fpsMeasurePeriod);
    accumulatedFrames_ = 0;
    // By whole periods, not from now: after a stall the rate reads low until the period catches up.
    nextPeriodEnd_ += fpsMeasurePeriod;
    if (info) info->SetText(std::to_string(fps) + " FPS");
}
