/*
 * Fills a stop with waiting passengers and moves them into the bus once it has parked.
 * MissionStart takes the pool from BusContainer and has CreatePeople place copies on the waiting
 * spots. ParkOK sends the first, and NextPeople, repeated on a timer, enters the current one in
 * BusContainer and sends the following one. getInList holds them in boarding order and nowindex
 * marks the current one; the base class calls Finish once AllArrived finds none still active.
 */
#include "levels/bus/get_on_bus_node.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/core/time_manager.h"
#include "framework/ui/ui_tween.h"
#include "levels/bus/bus_container.h"
#include "levels/bus/node_calculate.h"
#include "levels/nodes/mission_targets.h"

ENGINE_REGISTER(GetOnBusNode)
void GetOnBusNode::Reflect(engine::TypeBuilder<GetOnBusNode>& t) {
    t.Field("peopleTemplateLoader", &GetOnBusNode::peopleTemplateLoader)
        .Field("getInList", &GetOnBusNode::getInList)
        .Field("parents", &GetOnBusNode::parents)
        .Field("teachers", &GetOnBusNode::teachers);
    ExDataField(t, "waitPeopleCount", &GetOnBusNode::waitPeopleCount);
    ExDataField(t, "haveParents", &GetOnBusNode::haveParents);
    ExDataField(t, "haveTeacher", &GetOnBusNode::haveTeacher);
}

void GetOnBusNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(waitPeopleCount, "waitPeopleCount");
    RegisterValue(skip, "skip");
    RegisterValue(haveParents, "haveParents");
    RegisterValue(haveBusStation, "haveBusStation");
    RegisterValue(haveTeacher, "haveTeacher");
}

void GetOnBusNode::MissionInit() {
    MissionNode::MissionInit();
    if (parkAre) parkAre->gameObject->SetActive(false);
    // The placed teachers are hidden and serve as position markers; CreatePeople puts copies of
    // pool templates there.
    for (auto& placeholder : teachers)
        if (placeholder) placeholder->gameObject->SetActive(false);
    ShowStation();
}

void GetOnBusNode::MissionStart() {
    mission_targets::Add(transform, false);
    // Fetched before CreatePeople, which makes nobody without the pool. This call also creates the
    // register if none exists yet.
    peopleTemplateLoader = BusContainer::GetSington()->Loader();
    MissionNode::MissionStart();
    CreatePeople();
    if (parkAre) parkAre->gameObject->SetActive(true);
    if (parents) parents->SetActive(haveParents);
}

void GetOnBusNode::CreatePeople() {
    getInList.clear();
    if (!peopleTemplateLoader) {
        engine::Log::Warning("GetOnBusNode " + nodeName + ": no passenger pool; nobody waits at the stop.",
                             gameObject);
        return;
    }
    auto create = [this](DancePeople* figureTemplate, engine::Transform* place) {
        // A missing template or place adds no entry, so the list can be shorter than asked for but
        // gets no gap.
        if (!figureTemplate || !place) return;
        auto* person = engine::Instantiate(figureTemplate);
        person->transform->SetPositionAndRotation(place->Position(), place->Rotation());
        getInList.emplace_back(person);
    };
    // The number of teachers follows from the placeholders and is not part of waitPeopleCount: 2
    // placeholders and a count of 4 give up to 6 waiting.
    if (haveTeacher)
        for (auto& placeholder : teachers)
            if (placeholder) create(peopleTemplateLoader->RandomTeacherTemplate(), placeholder->transform);
    for (int i = 0; i < waitPeopleCount; ++i) {
        engine::Transform* spot = peoplePositions ? peoplePositions->RandomGetInPosition() : nullptr;
        if (!spot) {
            engine::Log::Warning("GetOnBusNode " + nodeName + ": no free waiting spot for passenger " +
                                     std::to_string(i + 1) + " of " + std::to_string(waitPeopleCount) +
                                     "; skipped.",
                                 gameObject);
            continue;
        }
        create(peopleTemplateLoader->RandomDancePeopleTemplate(), spot);
    }
}

void GetOnBusNode::ParkOK(engine::GameObject* marker) {
    SetClockCountsDown(false);
    ShowPost(false);
    info = marker ? marker->GetComponent<BusRoadInfo>() : nullptr;
    if (!info)
        engine::Log::Warning(
            "GetOnBusNode " + nodeName + ": the parked vehicle has no BusRoadInfo; nobody boards.",
            gameObject);
    // The index is tested because nobody may be waiting; NextPeople is scheduled either way.
    if (info && nowindex < static_cast<int>(getInList.size()) && getInList[static_cast<size_t>(nowindex)])
        getInList[static_cast<size_t>(nowindex)]->WalkToTarget(info->list);
    UITween::HideTween("OpenBusDoor");
    Invoke("NextPeople", nextPeopleTime);
}

void GetOnBusNode::NextPeople() {
    if (NodeCalculate* counter = NodeCalculate::GetInstance()) counter->SumNode();
    // A passenger is registered when the next release is due, not on reaching the bus, so the
    // register can name someone still walking.
    if (nowindex < static_cast<int>(getInList.size()))
        BusContainer::GetSington()->inbusPersons.push_back(getInList[static_cast<size_t>(nowindex)]);
    ++nowindex;
    // The fade starts when the fifth passenger is due, or the seventh with teachers, as nowindex
    // counts from 0.
    if (skip && nowindex == (haveTeacher ? 6 : 4)) {
        Skip();
        skip = false;
    }
    // With three waiting, the third call registers the last one, finds nobody left to send and
    // schedules nothing more.
    if (nowindex < static_cast<int>(getInList.size())) {
        if (info && getInList[static_cast<size_t>(nowindex)])
            getInList[static_cast<size_t>(nowindex)]->WalkToTarget(info->list);
        Invoke("NextPeople", nextPeopleTime);
    }
}

bool GetOnBusNode::AllArrived() const {
    // Being inactive is what marks a passenger as inside, so switching a walker off for another
    // reason would count it as boarded. Empty references are passed over.
    for (auto& person : getInList)
        if (person && person->gameObject->ActiveSelf()) return false;
    return true;
}

void GetOnBusNode::Finish() {
    UITween::ShowTween("OpenBusDoor");
    SetClockCountsDown(true);
    ShowPost(true);
    MissionComplete();
}

void GetOnBusNode::AfterHurry() {
    // Runs as the last step of the skip, one second after it began, once the walkers are back at
    // normal speed.
    TimeManager::SetScale(1);
}

void GetOnBusNode::MissionComplete() {
    // Undoes the Add made in MissionStart.
    mission_targets::Remove(transform, false);
    MissionNode::MissionComplete();
}
