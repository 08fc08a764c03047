/*
 * Gives both volume kinds one shared handler; they differ only in the MessageName each overrides,
 * which is looked up at the moment of posting. A null collider or one with another tag posts
 * nothing.
 */
#include "levels/world/player_bus_trigger.h"

#include "catalogue/sr_tags.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "framework/core/notification_center.h"

ENGINE_REGISTER(PlayerBusTrigger)
ENGINE_REGISTER(OutSideTriger)
ENGINE_REGISTER(EndTriger)
void PlayerBusTrigger::Reflect(engine::TypeBuilder<PlayerBusTrigger>&) {}
void OutSideTriger::Reflect(engine::TypeBuilder<OutSideTriger>&) {}
void EndTriger::Reflect(engine::TypeBuilder<EndTriger>&) {}

void PlayerBusTrigger::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject->CompareTag(SRTags::Player)) NotificationCenter::DefaultCenter()->PostNotification(this, MessageName());
}
