/*
 * Registers the component and its single reference field; no other behaviour is defined here.
 */
#include "levels/people/replace_randon_person.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(ReplaceRandonPerson)
void ReplaceRandonPerson::Reflect(engine::TypeBuilder<ReplaceRandonPerson>& t) {
    t.Field("peoplePositions", &ReplaceRandonPerson::peoplePositions);
}
