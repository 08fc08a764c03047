/*
 * Prepares a bay in MissionInit, opens it in MissionStart and polls it in Update until it reports
 * success. MissionComplete undoes the start by unlisting the node and hiding the bay. HasBay
 * guards both setup stages, so a node without a bay passes straight through instead of blocking.
 */
#include "levels/nodes/park_car_node.h"

#include <utility>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "levels/nodes/mission_targets.h"
#include "levels/nodes/other_target_mark.h"

ENGINE_REGISTER(ParkCarNode)
void ParkCarNode::Reflect(engine::TypeBuilder<ParkCarNode>& t) {
    t.Field("parckAre", &ParkCarNode::parckAre);
    ExDataField(t, "parkInfoBar", &ParkCarNode::parkInfoBar);
    ExDataField(t, "eat", &ParkCarNode::eat);
    ExDataField(t, "package", &ParkCarNode::package);
    ExDataField(t, "gas", &ParkCarNode::gas);
    ExDataField(t, "rest", &ParkCarNode::rest);
    ExDataField(t, "police", &ParkCarNode::police);
    ExDataField(t, "hosiptal", &ParkCarNode::hosiptal);
    ExDataField(t, "keepTime", &ParkCarNode::keepTime);
    ExDataField(t, "isOther", &ParkCarNode::isOther);
    t.Method("FreashColor", &ParkCarNode::FreashColor);
}

void ParkCarNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(parkInfoBar, "parkInfoBar");
    RegisterValue(eat, "eat");
    RegisterValue(package, "package");
    RegisterValue(gas, "gas");
    RegisterValue(rest, "rest");
    RegisterValue(police, "police");
    RegisterValue(hosiptal, "hosiptal");
    RegisterValue(keepTime, "keepTime");
    RegisterValue(isOther, "isOther");
}

void ParkCarNode::Awake() { Invoke("FreashColor", 0.1f); }

// Logs on each failing call, so a node without a bay reports it at initialisation and again at
// start.
bool ParkCarNode::HasBay() {
    if (parckAre) return true;
    engine::Log::Error("ParkCarNode " + nodeName + ": no parking bay (parckAre) is set; the step is skipped.", gameObject);
    return false;
}

void ParkCarNode::FreashColor() {
    if (isOther) MarkBayAsOtherTarget(parckAre.Get());
}

void ParkCarNode::MissionInit() {
    MissionNode::MissionInit();
    if (!HasBay()) return;
    parckAre->gameObject->SetActive(false);
    // The order matters when several flags are set: each loaded bar overwrites the one before.
    // With eat and gas both true, GasInfo ends up on the bay, and EatInfo remains if GasInfo fails
    // to load.
    const std::pair<bool, const char*> themes[] = {{eat, "LoadBar/EatInfo"},   {package, "LoadBar/PackageInfo"},
                                                   {gas, "LoadBar/GasInfo"},   {rest, "LoadBar/RestInfo"},
                                                   {police, "LoadBar/PoliceInfo"}, {hosiptal, "LoadBar/HospitalInfo"}};
    for (const auto& [wanted, path] : themes) {
        if (!wanted) continue;
        // A missing themed bar keeps the bay's own bar; Resources has logged the path.
        if (auto* bar = engine::Resources::Load<engine::GameObject>(path)) parckAre->parkinfo = bar;
    }
    // Set while the bay is still hidden, so the hold time is in place before MissionStart
    // activates it.
    parckAre->completeTime = keepTime;
}

void ParkCarNode::MissionStart() {
    MissionNode::MissionStart();
    if (!HasBay()) {
        // Completes at once because Update needs a bay to finish the step. MissionComplete copes
        // with this path: the bay is tested for null, and removing a transform that was never
        // listed does no harm.
        MissionComplete();
        return;
    }
    parckAre->gameObject->SetActive(true);
    mission_targets::Add(transform, isOther);
}

void ParkCarNode::Update() {
    if (isActive && parckAre && parckAre->succeed) MissionComplete();
}

void ParkCarNode::MissionComplete() {
    mission_targets::Remove(transform, isOther);
    if (parckAre) parckAre->gameObject->SetActive(false);
    MissionNode::MissionComplete();
}
