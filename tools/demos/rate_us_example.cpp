/*
 * Two handlers callable by name: one forwards to the RateUsSingleton and does nothing without an
 * instance, the other only writes a stored preference.
 */
#include "tools/demos/rate_us_example.h"

#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "progress/rate_us_singleton.h"

ENGINE_REGISTER(RateUsExample)
void RateUsExample::Reflect(engine::TypeBuilder<RateUsExample>& t) {
    t.Method("Show", &RateUsExample::Show).Method("Reset", &RateUsExample::Reset);
}

void RateUsExample::Show() {
    if (auto* launcher = RateUsSingleton::GetSington()) launcher->ShowRateUs();
}

void RateUsExample::Reset() { engine::Prefs::SetInt("NeverShow", 0); }
