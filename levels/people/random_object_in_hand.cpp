/*
 * Hides all the candidate objects, then shows at most one of them; this runs on Awake and again
 * whenever ChangeObject is called.
 */
#include "levels/people/random_object_in_hand.h"

#include "engine/core/reflection.h"
#include "engine/math/random.h"

ENGINE_REGISTER(RandomObjectInHand)
void RandomObjectInHand::Reflect(engine::TypeBuilder<RandomObjectInHand>& t) {
    t.Field("inHandObjects", &RandomObjectInHand::inHandObjects)
        .Field("pesent", &RandomObjectInHand::pesent)
        .Method("ChangeObject", &RandomObjectInHand::ChangeObject);
}

void RandomObjectInHand::Awake() {
    ChangeObject();
}

void RandomObjectInHand::ChangeObject() {
    for (auto& held : inHandObjects)
        if (held) held->SetActive(false);
    // The draw is 0 to 99, so a pesent of 50 passes for 0 to 49, 0 never passes and 100 always
    // does.
    if (inHandObjects.empty() || engine::Random::Range(0, 100) >= pesent) return;
    auto& chosen =
        inHandObjects[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(inHandObjects.size())))];
    if (chosen) chosen->SetActive(true);
}
