/*
 * Advances a texture offset by `speed` per second and applies it to the material fetched in Awake,
 * if there is one.
 */
#include "levels/park/park_textrues.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

ENGINE_REGISTER(ParkTextrues)
void ParkTextrues::Reflect(engine::TypeBuilder<ParkTextrues>& t) {
    t.Field("vec", &ParkTextrues::vec).Field("speed", &ParkTextrues::speed).Field("color", &ParkTextrues::color);
}

void ParkTextrues::Awake() {
    auto* renderer = GetComponent<engine::Renderer>();
    material_ = renderer ? renderer->GetMaterial() : nullptr;
    if (material_) material_->SetColor("_TintColor", color);
}

void ParkTextrues::Update() {
    vec.x += speed * engine::Time::deltaTime;
    if (material_) material_->SetTextureOffset("_MainTex", vec);
    // Starts over at 0, dropping the excess: 1.01 becomes 0, not 0.01. A negative `speed` never
    // gets here and runs on.
    if (vec.x > 1) vec.x = 0;
}
