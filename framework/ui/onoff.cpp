/*
 * Copies the toggle's state to two images every frame, enabling one and disabling the other, once
 * Start() has found the toggle.
 */
#include "framework/ui/onoff.h"

#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

ENGINE_REGISTER(ONOFF)
void ONOFF::Reflect(engine::TypeBuilder<ONOFF>& t) { t.Field("on", &ONOFF::on).Field("off", &ONOFF::off); }

void ONOFF::Start() { toggle = GetComponent<engine::Toggle>(); }

void ONOFF::Update() {
    if (!toggle) return;
    bool isOn = toggle->IsOn();
    if (on) on->SetEnabled(isOn);
    if (off) off->SetEnabled(!isOn);
}
