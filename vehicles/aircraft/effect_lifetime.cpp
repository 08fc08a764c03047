/*
 * Scales an object over its lifetime and then destroys it.
 */
#include "vehicles/aircraft/effect_lifetime.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

ENGINE_REGISTER(EffectLifetime)
void EffectLifetime::Reflect(engine::TypeBuilder<EffectLifetime>& t) {
    t.Field("seconds", &EffectLifetime::seconds).Field("growTo", &EffectLifetime::growTo);
}

// Growth is measured from this size, so scaling does not compound.
void EffectLifetime::Start() { startScale_ = transform->LocalScale(); }

void EffectLifetime::Update() {
    age_ += engine::Time::deltaTime;
    // Zero or negative seconds skip the division, and the object goes on its first update.
    float t = seconds > 0 ? engine::Mathf::Clamp01(age_ / seconds) : 1;
    transform->SetLocalScale(startScale_ * engine::Mathf::Lerp(1, growTo, t));
    if (age_ >= seconds) engine::Destroy(gameObject);
}
