/*
 * Sets a sky material's exposure for three conditions, from 1.73 through 1.15 down to 0.83 as the
 * snow gets heavier, and switches on a snow object for the two snowy ones. Each reference is
 * checked separately, so the snow appears even without a sky.
 */
#include "levels/weather/weather_ctrl.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(WeatherCtrl)
void WeatherCtrl::Reflect(engine::TypeBuilder<WeatherCtrl>& t) {
    t.Field("sky", &WeatherCtrl::sky)
        .Field("snow1", &WeatherCtrl::snow1)
        .Field("snow2", &WeatherCtrl::snow2)
        .Method("SetNormal", &WeatherCtrl::SetNormal)
        .Method("SetSmallSnow", &WeatherCtrl::SetSmallSnow)
        .Method("SetBigSnow", &WeatherCtrl::SetBigSnow);
}

void WeatherCtrl::SetNormal() {
    if (sky) sky->SetFloat("_Exposure", 1.73f);
}

void WeatherCtrl::SetSmallSnow() {
    if (sky) sky->SetFloat("_Exposure", 1.15f);
    if (snow1) snow1->SetActive(true);
}

void WeatherCtrl::SetBigSnow() {
    if (sky) sky->SetFloat("_Exposure", 0.83f);
    if (snow2) snow2->SetActive(true);
}
