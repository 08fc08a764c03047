/*
 * Keeps a running total of the goods inside a trigger volume. Enter and exit both go through Count
 * with +1 or -1, which filters by name and then notifies observers.
 */
#include "levels/cargo/good_triger.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"

ENGINE_REGISTER(GoodTriger)
void GoodTriger::Reflect(engine::TypeBuilder<GoodTriger>& t) {
    t.Field("totleGoods", &GoodTriger::totleGoods).Field("goods", &GoodTriger::goods);
}

void GoodTriger::Awake() {
    // The goods stay where they were placed, whatever moves the volume later.
    for (auto& good : goods)
        if (good) good->SetParent(nullptr, true);
}

void GoodTriger::Count(engine::Collider* other, int change) {
    // The name must match exactly, so "good2" is ignored and posts nothing. For a match, the total
    // is changed before the post, so observers can read the new value.
    if (!other || other->gameObject->Name() != "good") return;
    totleGoods += change;
    NotificationCenter::DefaultCenter()->PostNotification(this, "GoodChange");
}

void GoodTriger::OnTriggerEnter(engine::Collider* other) { Count(other, 1); }
void GoodTriger::OnTriggerExit(engine::Collider* other) { Count(other, -1); }
