#include "levels/park/park_textrues.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

ENGINE_REGISTER(ParkTextrues)
void ParkTextrues::Reflect(engine::TypeBuilder<ParkTextrues>& t) {
    t.Field("vec", &ParkTextrues::vec).Field("speed", &ParkTextrues::speed).Field("color", &ParkTextrues::color);
}

namespace {

engine::Material* MarkingMaterial(engine::GameObject* object) {
    auto* renderer = object->GetComponent<engine::Renderer>();
    return renderer ? renderer->GetMaterial() : nullptr;
}

}  // namespace

void ParkTextrues::Awake() {
    if (auto* material = MarkingMaterial(gameObject)) material->SetColor("_TintColor", color);
}

void ParkTextrues::Update() {
    vec.x += speed * engine::Time::deltaTime;
    if (auto* material = MarkingMaterial(gameObject)) material->SetTextureOffset("_MainTex", vec);
    if (vec.x > 1) vec.x = 0;
}
