/*
 * Passes a fill value on to the bar's image, and does nothing when no image is set.
 */
#include "levels/park/park_info.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(ParkInfo)
void ParkInfo::Reflect(engine::TypeBuilder<ParkInfo>& t) { t.Field("bar", &ParkInfo::bar).Method("SetBar", &ParkInfo::SetBar); }

void ParkInfo::SetBar(float t) {
    if (bar) bar->SetFillAmount(t);
}
