/*
 * On the player's entry the stop's queue is copied into person and HandUp() runs on its first aa
 * entries; the flag then blocks further waves until the player's exit sets it again.
 */
#include "levels/bus/hand_up.h"

#include "catalogue/sr_tags.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"

ENGINE_REGISTER(HandUP)
void HandUP::Reflect(engine::TypeBuilder<HandUP>& t) {
    t.Field("person", &HandUP::person)
        .Field("HandUpFlag", &HandUP::HandUpFlag)
        .Field("getOnBusNode", &HandUP::getOnBusNode)
        .Field("aa", &HandUP::aa);
}

void HandUP::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject->Tag() != SRTags::Player || !HandUpFlag || !getOnBusNode) return;
    person = getOnBusNode->getInList;
    int count = static_cast<int>(person.size());
    if (count == 0) return;
    // The upper bound is exclusive: five waiting give an aa of 1 to 4. One passenger would make
    // the range empty, hence the special case.
    aa = count == 1 ? 1 : engine::Random::Range(1, count);
    for (int i = 0; i < aa; ++i)
        if (person[static_cast<size_t>(i)]) person[static_cast<size_t>(i)]->HandUp();
    HandUpFlag = false;
}

void HandUP::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject->Tag() == SRTags::Player) HandUpFlag = true;
}
