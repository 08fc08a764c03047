/*
 * Hands out waiting and standing spots at random, moving each from its empty list to the matching
 * used list so that it is not given twice. Awake hides the marker objects, but their transforms
 * still serve as positions.
 */
#include "levels/people/people_positions.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "levels/people/random_pick.h"

ENGINE_REGISTER(PeoplePositions)
void PeoplePositions::Reflect(engine::TypeBuilder<PeoplePositions>& t) {
    t.Field("emptyGetInPosition", &PeoplePositions::emptyGetInPosition)
        .Field("usedGetInPositionList", &PeoplePositions::usedGetInPositionList)
        .Field("emptyGetOffPosition", &PeoplePositions::emptyGetOffPosition)
        .Field("usedGetOffPositionList", &PeoplePositions::usedGetOffPositionList);
}

void PeoplePositions::Awake() {
    // The spot markers are for the level's author only.
    for (auto* list : {&emptyGetInPosition, &emptyGetOffPosition})
        for (auto& spot : *list)
            if (spot) spot->gameObject->SetActive(false);
}

namespace {

// The spot is recorded as used before it is returned. Null means that the free list was empty, or
// that the entry drawn was itself unset, so callers must check the result.
engine::Transform* Take(std::vector<engine::Ref<engine::Transform>>& free,
                        std::vector<engine::Ref<engine::Transform>>& used) {
    engine::Ref<engine::Transform> spot;
    if (!TakeRandom(free, spot)) return nullptr;
    used.push_back(spot);
    return spot.Get();
}

}  // namespace

engine::Transform* PeoplePositions::RandomGetInPosition() {
    return Take(emptyGetInPosition, usedGetInPositionList);
}
engine::Transform* PeoplePositions::RandomGetOffPosition() {
    return Take(emptyGetOffPosition, usedGetOffPositionList);
}
