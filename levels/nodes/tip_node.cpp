/*
 * Stops game time around a tip and waits for a tap. MissionStart schedules ShowTip, which freezes
 * the time scale and starts a wait that ends in ReadOver. From then on Update accepts a tap, and
 * MissionComplete hides the tip and sets the scale to 1.
 */
#include "levels/nodes/tip_node.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "framework/core/time_manager.h"
#include "levels/nodes/real_time_call.h"
#include "levels/world/tip.h"

ENGINE_REGISTER(TipNode)
void TipNode::Reflect(engine::TypeBuilder<TipNode>& t) {
    t.Field("readOver", &TipNode::readOver);
    ExDataField(t, "delayTime", &TipNode::delayTime);
    t.Field("tip", &TipNode::tip)
        .Field("used", &TipNode::used)
        .Method("ShowTip", &TipNode::ShowTip)
        .Method("ReadOver", &TipNode::ReadOver);
}

void TipNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(delayTime, "delayTime");
}

void TipNode::Awake() {
    if (tip) tip->SetActive(false);
}

void TipNode::MissionStart() {
    MissionNode::MissionStart();
    Invoke("ShowTip", delayTime);
}

void TipNode::ShowTip() {
    if (!tip) {
        engine::Log::Warning("TipNode " + nodeName + ": no tip object is set; the step completes without one.", gameObject);
        MissionComplete();
        return;
    }
    tip->transform->SetParent(nullptr);
    tip->SetActive(true);
    TimeManager::SetScale(0);
    // Scaled time stands still from here on, so the wait has to count real seconds.
    CallAfterRealSeconds(this, Tip::kReadSeconds, [this] { ReadOver(); });
}

void TipNode::Update() {
    if (readOver && isActive && Tip::PrimaryPointerDown()) MissionComplete();
}

void TipNode::MissionComplete() {
    MissionNode::MissionComplete();
    // ShowTip also completes the node when no tip is set, hence the check. Otherwise the tip goes
    // back under the node it was detached from.
    if (tip) {
        tip->SetActive(false);
        tip->transform->SetParent(transform);
    }
    used = true;
    TimeManager::SetScale(1);
}
