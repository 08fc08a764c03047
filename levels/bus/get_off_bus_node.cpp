/*
 * Lets passengers out once the bus has parked. ParkOK draws them from BusContainer, makes a hidden
 * figure for each and sends the first out; NextPeople then advances nowindex and sends the others,
 * one per call. The figures stay in getOutList, which AllArrived reads to tell the base class when
 * to call Finish. The bay's object is inactive until MissionStart.
 */
#include "levels/bus/get_off_bus_node.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/ui/ui_tween.h"
#include "levels/bus/bus_container.h"
#include "levels/bus/node_calculate.h"
#include "levels/nodes/mission_targets.h"

ENGINE_REGISTER(GetOffBusNode)
void GetOffBusNode::Reflect(engine::TypeBuilder<GetOffBusNode>& t) {
    t.Field("getOutList", &GetOffBusNode::getOutList);
    ExDataField(t, "peopleNumber", &GetOffBusNode::peopleNumber);
}

void GetOffBusNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(haveBusStation, "haveBusStation");
    RegisterValue(peopleNumber, "peopleNumber");
    RegisterValue(skip, "skip");
}

void GetOffBusNode::MissionInit() {
    MissionNode::MissionInit();
    if (parkAre) parkAre->gameObject->SetActive(false);
    ShowStation();
}

void GetOffBusNode::MissionStart() {
    MissionNode::MissionStart();
    if (parkAre) parkAre->gameObject->SetActive(true);
    mission_targets::Add(transform, false);
}

void GetOffBusNode::CreatePeople() {
    getOutList.clear();
    BusContainer* bus = BusContainer::GetSington();
    int aboard = static_cast<int>(bus->inbusPersons.size());
    // The setting itself is lowered: with 5 asked for and 3 aboard it becomes 3, so the loop does
    // not draw from an empty register.
    if (aboard < peopleNumber) peopleNumber = aboard;
    for (int i = 0; i < peopleNumber; ++i) {
        DancePeople* walker = bus->GetRandomInBusPerson();
        // Of the boarded walker just the name is used; the figure that comes out is a new copy of
        // the resource with that name.
        auto* figure =
            walker ? engine::Resources::Load<engine::GameObject>("Persons/" + walker->name) : nullptr;
        if (!figure) {
            engine::Log::Warning("GetOffBusNode " + nodeName + ": no figure \"Persons/" +
                                     (walker ? walker->name : "") + "\" for a passenger; skipped.",
                                 gameObject);
            // The passenger has already left the register, so getOutList can be shorter than
            // peopleNumber. The methods below go by the list's size.
            continue;
        }
        engine::GameObject* copy = engine::Instantiate(figure);
        copy->transform->SetLocalScale({0, 0, 0});
        getOutList.emplace_back(copy->GetComponent<DancePeople>());
    }
}

std::vector<engine::Ref<engine::Transform>> GetOffBusNode::GetGetOffPath() {
    // A copy, so the standing spot added below does not stay in the bus's own list for the next
    // passenger.
    std::vector<engine::Ref<engine::Transform>> path =
        info ? info->getOffPointList : std::vector<engine::Ref<engine::Transform>>{};
    engine::Transform* spot = peoplePositions ? peoplePositions->RandomGetOffPosition() : nullptr;
    if (spot)
        path.emplace_back(spot);
    else
        engine::Log::Warning(
            "GetOffBusNode " + nodeName + ": no free standing spot; the passenger stops at the kerb.",
            gameObject);
    return path;
}

void GetOffBusNode::SendOut(int index) {
    if (index < 0 || index >= static_cast<int>(getOutList.size())) return;
    DancePeople* person = getOutList[static_cast<size_t>(index)].Get();
    if (!person || !info || info->getOffPointList.empty() || !info->getOffPointList.front()) return;
    engine::Transform* door = info->getOffPointList.front().Get();
    // The first path point serves as the door: the figure is moved there before its scale makes it
    // visible.
    person->transform->SetPositionAndRotation(door->Position(), door->Rotation());
    person->transform->SetLocalScale({1, 1, 1});
    person->isGetOn = false;
    person->WalkToTarget(GetGetOffPath());
}

void GetOffBusNode::ParkOK(engine::GameObject* marker) {
    ShowPost(false);
    UITween::HideTween("OpenBackDoor");
    info = marker ? marker->GetComponent<BusRoadInfo>() : nullptr;
    if (!info)
        engine::Log::Warning(
            "GetOffBusNode " + nodeName + ": the parked vehicle has no BusRoadInfo; nobody alights.",
            gameObject);
    // The order matters: SendOut returns early without info, and it needs the list filled before
    // index 0 is asked for.
    CreatePeople();
    SendOut(0);
    Invoke("NextPeople", kSecondPassengerSeconds);
}

void GetOffBusNode::NextPeople() {
    if (NodeCalculate* counter = NodeCalculate::GetInstance()) counter->NodeChange();
    ++nowindex;
    // First true at index 4, the fifth passenger's turn. Clearing skip keeps later calls from
    // starting the fade again.
    if (nowindex >= 4 && skip) {
        Skip();
        skip = false;
    }
    // With three passengers this method runs three times: nowindex 1 and 2 send someone, 3 sends
    // nobody and ends the chain. NodeChange is thus called three times too.
    if (nowindex < static_cast<int>(getOutList.size())) {
        SendOut(nowindex);
        Invoke("NextPeople", nextPeopleTime);
    }
}

bool GetOffBusNode::AllArrived() const {
    // Empty references count as arrived, and so does an empty list.
    for (auto& person : getOutList)
        if (person && !person->isOver) return false;
    return true;
}

void GetOffBusNode::Finish() {
    engine::AudioManager::PlaySound("BusDriverGoodBye", 1);
    UITween::ShowTween("OpenBackDoor");
    // Kept as the game has it: from here the level clock counts up until a later boarding stop is done.
    SetClockCountsDown(false);
    ShowPost(true);
    MissionComplete();
}

void GetOffBusNode::MissionComplete() {
    mission_targets::Remove(transform, false);
    MissionNode::MissionComplete();
}
