/*
 * Freezes game time on start, while a real-time timer, which a zero time scale does not hold back,
 * sets the flag that lets Update accept a tap.
 */
#include "levels/world/tip.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "framework/core/time_manager.h"
#include "levels/nodes/real_time_call.h"

ENGINE_REGISTER(Tip)
void Tip::Reflect(engine::TypeBuilder<Tip>& t) { t.Field("readOver", &Tip::readOver).Method("ReadOver", &Tip::ReadOver); }

bool Tip::PrimaryPointerDown() {
    if (engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) return true;
    return engine::Input::GetMouseButtonDown(0);
}

void Tip::Start() {
    CallAfterRealSeconds(this, kReadSeconds, [this] { ReadOver(); });
    TimeManager::SetScale(0);
}

void Tip::Update() {
    // A tap made before readOver is set is dropped, not remembered.
    if (!readOver || !PrimaryPointerDown()) return;
    engine::Destroy(gameObject);
    TimeManager::SetScale(1);
}
