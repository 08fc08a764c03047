#include "vehicles/player.h"

#include "catalogue/sr_input.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "vehicles/platform_input.h"

ENGINE_REGISTER(Player)
void Player::Reflect(engine::TypeBuilder<Player>& t) {
    t.Field("animator", &Player::animator)
        .Field("controller", &Player::controller)
        .Field("body", &Player::body)
        .Field("speed", &Player::speed)
        .Field("gravity", &Player::gravity)
        .Field("state", &Player::state)
        .Field("moveDirection", &Player::moveDirection);
}

void Player::Update() {
    float dt = engine::Time::deltaTime;
    float v = PlatformInput::GetAxis(SRInput::Vertical);
    float h = PlatformInput::GetAxis(SRInput::Horizontal);

    // The fall speed carries over between frames; the controller stops it on the ground.
    moveDirection = engine::Vector3{0, moveDirection.y, 0} + transform->Forward() * (v * speed);
    moveDirection.y -= gravity * dt;

    // The figure faces the way it walks.
    if (body && v != 0) {
        engine::Quaternion facing = engine::Quaternion::Euler(0, v > 0 ? 0.0f : 180.0f, 0);
        body->SetLocalRotation(engine::Quaternion::Lerp(body->LocalRotation(), facing, 5 * dt));
    }

    // Backing up, the turn follows the stick as seen from behind.
    if (v < 0) h = -h;
    transform->Rotate(engine::Vector3::Up(), h * 100 * dt);

    ChangeState(v != 0 || h != 0 ? State::walk : State::stand);

    if (controller) controller->Move(moveDirection * dt);
}

void Player::ChangeState(State next) {
    if (next == state) return;
    state = next;
    if (animator) animator->SetTrigger(next == State::walk ? "Walk" : "Stand");
}
