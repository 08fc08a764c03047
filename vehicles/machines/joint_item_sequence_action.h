#pragma once
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/ui_event.h"
#include "vehicles/machines/joint_item.h"

// A scripted machine movement (the crane unfolding or folding): joint steps played one after the
// other, each index optionally starting a parallel group with it. It raises `begineEvent` when it
// starts and `finishEvent` when the last step has reported, then calls back its starter.
namespace JointItems {

class JointItemSequenceAction;

// The group started together with one step; a group with nothing set is absent.
struct JointItemParallelAction {
    engine::Ref<JointItemSequenceAction> sequenceAction;
    std::vector<JointItemConfigure> parallelAction;

    void BeginAction() const;

    static void Reflect(engine::RecordBuilder<JointItemParallelAction>& r);
};

class JointItemSequenceAction : public engine::Behaviour {
    ENGINE_COMPONENT(JointItemSequenceAction, engine::Behaviour)
public:
    bool inSequenceActionState = false;
    engine::UIEvent begineEvent;
    engine::UIEvent finishEvent;
    std::function<void()> sequenceActionCallBack;
    std::vector<JointItemConfigure> sequenceAction;
    std::vector<JointItemParallelAction> sequenceActionSynchronization;
    std::vector<engine::Ref<engine::GameObject>> currentActionList;

    void Init();
    void BeginSequenceAction() { BeginSequenceAction({}); }
    // Ignored while the sequence runs (the new callback is dropped).
    void BeginSequenceAction(const std::function<void()>& callBack);
    void SequenceActionFinish(engine::GameObject* item);
    void ReverseSequence();
    void ExecuteIndexAction(int index);
};

}  // namespace JointItems
