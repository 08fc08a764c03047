/*
 * Polls for a press each Update, clones the coin resource, has an Actor component tween the clone
 * to Target and writes the new count to Score.
 */
#include "tools/demos/generate_coin.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "engine/tween/light_ease.h"
#include "engine/ui/text.h"
#include "framework/ui/actor.h"

ENGINE_REGISTER(GenerateCoin)
void GenerateCoin::Reflect(engine::TypeBuilder<GenerateCoin>& t) {
    t.Field("Target", &GenerateCoin::Target).Field("Score", &GenerateCoin::Score);
}

void GenerateCoin::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    auto* original = engine::Resources::Load<engine::GameObject>("coin");
    // A missing coin resource only skips the animation; the press still counts.
    engine::GameObject* coin = original ? engine::Instantiate(original) : nullptr;
    if (coin) {
        auto* actor = coin->AddComponent<Orbix::Actor::Actor>();
        engine::Vector2 pointer = engine::Input::MousePosition();
        // Without a Target the coin goes to the zero position.
        engine::Vector3 to = Target ? Target->Position() : engine::Vector3{};
        actor->DoPositionTween({pointer.x, pointer.y, 0}, to, 1, 0, static_cast<int>(engine::LightEase::InExpo));
        coin->transform->SetParent(transform, false);
    }
    ++score_;
    // The count starts at 5, so the first press shows {6}.
    if (Score) Score->SetText("{" + std::to_string(score_) + "}");
}
