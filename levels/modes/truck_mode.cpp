/*
 * Caches the player's truck and the level's bay nodes at start, then works from Update: each frame
 * adds the distance driven and compares the hitch with the state last applied to the bays. Without
 * a car controller neither happens; without a PartyBus only the distance is measured.
 */
#include "levels/modes/truck_mode.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "levels/rule/run_counters.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(TruckMode)
void TruckMode::Reflect(engine::TypeBuilder<TruckMode>& t) {
    t.Field("runDistance", &TruckMode::runDistance)
        .Field("carController", &TruckMode::carController)
        .Field("getBodyNodes", &TruckMode::getBodyNodes)
        .Field("unlockBodyNode", &TruckMode::unlockBodyNode)
        .Field("partyBus", &TruckMode::partyBus)
        .Field("changeToFull", &TruckMode::changeToFull)
        .Field("changeToNull", &TruckMode::changeToNull)
        .Method("SearchCarBody", &TruckMode::SearchCarBody)
        .Method("CheckCarState", &TruckMode::CheckCarState);
}

void TruckMode::MissionInit() {
    MissionNode::MissionInit();
}

void TruckMode::MissionStart() {
    MissionNode::MissionStart();
    // The vehicle is read once here, so a later change of the player's vehicle does not move the
    // measuring to the new one.
    engine::GameObject* truck = UserVehicles::GetSington()->nowUserCar.Get();
    carController = truck ? truck->GetComponent<engine::CarPhysicsController>() : nullptr;
    partyBus = truck ? truck->GetComponent<PartyBus>() : nullptr;
    if (!carController || !partyBus)
        engine::Log::Warning(
            "TruckMode: the current vehicle is no truck; no distance is measured and the bays stay as they "
            "are.",
            gameObject);
    SearchCarBody();
}

// Takes a snapshot of the nodes in the scene; the lists are cleared first so that calling it again
// does not enter a node twice.
void TruckMode::SearchCarBody() {
    getBodyNodes.clear();
    unlockBodyNode.clear();
    for (auto* node : engine::FindObjectsOfType<GetBodyNode>(true)) getBodyNodes.emplace_back(node);
    for (auto* node : engine::FindObjectsOfType<UnlockBodyNode>(true)) unlockBodyNode.emplace_back(node);
}

void TruckMode::HideAllGetBodyNodes(bool hide) {
    // Areas of steps that are not running are left as they are, whichever way the switch goes.
    for (auto& node : getBodyNodes)
        if (node && node->isActive && node->parkAre) node->parkAre->gameObject->SetActive(!hide);
}

void TruckMode::HideAllUnlockBodyNode(bool hide) {
    for (auto& node : unlockBodyNode)
        if (node && node->isActive && node->parckAre) node->parckAre->gameObject->SetActive(!hide);
}

void TruckMode::Update() {
    if (!isActive || !carController) return;
    // At 60 km/h one second adds 60 * 0.277 / 1000 = 0.01662 km; the same delta goes to the local
    // total and to the run counter.
    float delta = carController->speed * engine::Time::deltaTime * kKmPerKmhSecond;
    runDistance += delta;
    RunCounters::Add(RunCounters::addTruckModeRunDistance, delta);
    CheckCarState();
}

void TruckMode::CheckCarState() {
    if (!partyBus) return;
    // The two flags make the bays change only when the hitch does. Both start true, so the first
    // check applies whichever state it finds; after that exactly one is true. Unhitched at first
    // leaves changeToFull false and changeToNull true, so further unhitched frames do nothing
    // until a body is hitched.
    bool hitched = partyBus->nowConnetBody != nullptr;
    if (!hitched && changeToFull) {
        changeToFull = false;
        changeToNull = true;
        HideAllGetBodyNodes(false);
        HideAllUnlockBodyNode(true);
        engine::Log::Info("--------HideAllUnlockBodyNode");
    }
    if (hitched && changeToNull) {
        changeToFull = true;
        changeToNull = false;
        HideAllGetBodyNodes(true);
        HideAllUnlockBodyNode(false);
    }
}

void TruckMode::MissionComplete() {
    MissionNode::MissionComplete();
}
