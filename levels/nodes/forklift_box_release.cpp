/*
 * Walks the holder's tree with an explicit stack and messages only the first box area it meets.
 */
#include "levels/nodes/forklift_box_release.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void FreeForkliftBoxesUnder(engine::GameObject* holder) {
    if (!holder) return;
    std::vector<engine::Transform*> pending{holder->transform};
    while (!pending.empty()) {
        engine::Transform* next = pending.back();
        pending.pop_back();
        if (next->gameObject->GetComponent("ForkliftBoxArea")) {
            next->gameObject->SendMessage("SetForkliftBoxFreesed", false,
                                          engine::SendMessageOptions::DontRequireReceiver);
            return;
        }
        // Pushed in reverse because the stack pops from the back: of children A, B and C, A is
        // visited first, with its whole subtree before B.
        for (auto it = next->Children().rbegin(); it != next->Children().rend(); ++it) pending.push_back(*it);
    }
}
