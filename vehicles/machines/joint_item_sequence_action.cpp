/*
 * Plays joint steps in order by chaining their end callbacks; there is no per-frame work here.
 * BeginSequenceAction starts index 0, each finished step arrives in SequenceActionFinish, and that
 * starts the next index or closes the sequence. The length of `currentActionList` is both the
 * count of finished steps and the next index.
 */
#include "vehicles/machines/joint_item_sequence_action.h"

#include "engine/core/reflection.h"
#include <algorithm>

namespace JointItems {

void JointItemParallelAction::Reflect(engine::RecordBuilder<JointItemParallelAction>& r) {
    r.Field("sequenceAction", &JointItemParallelAction::sequenceAction)
        .Field("parallelAction", &JointItemParallelAction::parallelAction);
}

void JointItemParallelAction::BeginAction() const {
    if (sequenceAction) {
        // A nested sequence restarts even while it runs.
        sequenceAction->inSequenceActionState = false;
        sequenceAction->BeginSequenceAction();
    }
    // The empty callback replaces the one a joint may still hold, so these steps report to nobody
    // and the main sequence does not wait for them.
    for (auto& step : parallelAction) step.BeginAction({});
}

}  // namespace JointItems

ENGINE_REGISTER_AS(JointItems::JointItemSequenceAction, "JointItemSequenceAction")
void JointItems::JointItemSequenceAction::Reflect(engine::TypeBuilder<JointItemSequenceAction>& t) {
    t.Field("begineEvent", &JointItemSequenceAction::begineEvent)
        .Field("finishEvent", &JointItemSequenceAction::finishEvent)
        .Field("sequenceAction", &JointItemSequenceAction::sequenceAction)
        .Field("sequenceActionSynchronization", &JointItemSequenceAction::sequenceActionSynchronization)
        .Method("BeginSequenceAction", [](JointItemSequenceAction& s, const engine::Variant&) { s.BeginSequenceAction(); })
        .Method("ReverseSequence", &JointItemSequenceAction::ReverseSequence);
}

namespace JointItems {

void JointItemSequenceAction::Init() {
    for (auto& step : sequenceAction) step.Init();
}

void JointItemSequenceAction::BeginSequenceAction(const std::function<void()>& callBack) {
    if (inSequenceActionState) return;
    begineEvent.Invoke();
    // The list, callback and flag are set before the first step starts, because a joint already at
    // its target reports from inside ExecuteIndexAction.
    currentActionList.clear();
    sequenceActionCallBack = callBack;
    inSequenceActionState = true;
    if (!sequenceAction.empty()) ExecuteIndexAction(0);
}

void JointItemSequenceAction::ExecuteIndexAction(int index) {
    size_t at = static_cast<size_t>(index);
    if (at < sequenceAction.size())
        sequenceAction[at].BeginAction([this](engine::GameObject* item) { SequenceActionFinish(item); });
    if (at < sequenceActionSynchronization.size()) sequenceActionSynchronization[at].BeginAction();
}

void JointItemSequenceAction::SequenceActionFinish(engine::GameObject* item) {
    if (sequenceAction.empty()) return;
    // A joint keeps the sequence's callback after its step; its later ends (driven into a limit
    // by the crane's sticks) must not finish a sequence that is no longer running.
    if (!inSequenceActionState) return;
    // Reports are counted, not matched to their step. With three steps, the first report makes the
    // size 1 and starts index 1; the third makes it 3 and finishes.
    currentActionList.emplace_back(item);
    if (currentActionList.size() < sequenceAction.size()) {
        ExecuteIndexAction(static_cast<int>(currentActionList.size()));
        return;
    }
    finishEvent.Invoke();
    // The flag drops after `finishEvent` but before the callback, so the callback can start this
    // sequence again, while a listener of the event that tries is ignored. The callback is copied
    // because such a restart replaces it.
    inSequenceActionState = false;
    if (sequenceActionCallBack) {
        auto callBack = sequenceActionCallBack;
        callBack();
    }
}

// Padding keeps each group with its step: with three steps and one group, the group moves from
// index 0 to 2 along with the first step. Only the order changes; each step keeps its target
// percent.
void JointItemSequenceAction::ReverseSequence() {
    if (sequenceActionSynchronization.size() < sequenceAction.size())
        sequenceActionSynchronization.resize(sequenceAction.size());
    std::reverse(sequenceAction.begin(), sequenceAction.end());
    std::reverse(sequenceActionSynchronization.begin(), sequenceActionSynchronization.end());
}

}  // namespace JointItems
