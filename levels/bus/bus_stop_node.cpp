/*
 * Drives a stop from Update and leaves the boarding or alighting itself to the derived node. When
 * the bay reports success it calls the derived ParkOK once, and from then on polls AllArrived
 * until it may call Finish. Skip runs beside this on timed calls; apart from the fade it changes
 * the release interval and walking speed, so the walkers still have to arrive.
 */
#include "levels/bus/bus_stop_node.h"

#include "engine/core/reflection.h"
#include "framework/core/fade_effect.h"
#include "levels/car_park_game_rule.h"

ENGINE_REGISTER(BusStopNode)
void BusStopNode::Reflect(engine::TypeBuilder<BusStopNode>& t) {
    t.Field("parkAre", &BusStopNode::parkAre)
        .Field("peoplePositions", &BusStopNode::peoplePositions)
        .Field("info", &BusStopNode::info)
        .Field("nowindex", &BusStopNode::nowindex)
        .Field("nextPeopleTime", &BusStopNode::nextPeopleTime)
        .Field("busStation", &BusStopNode::busStation)
        .Field("busStationPost", &BusStopNode::busStationPost)
        .Field("DoOnce", &BusStopNode::DoOnce)
        .Method("NextPeople", &BusStopNode::NextPeople)
        .Method("DoTimeScale", &BusStopNode::DoTimeScale)
        .Method("_ChangeOver", &BusStopNode::_ChangeOver)
        .Method("ChangeOver", &BusStopNode::ChangeOver)
        .Method("ParkOK", &BusStopNode::ParkOK);
    ExDataField(t, "skip", &BusStopNode::skip);
    ExDataField(t, "haveBusStation", &BusStopNode::haveBusStation);
}

void BusStopNode::SetClockCountsDown(bool down) {
    if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->decreaseTime = down;
}

void BusStopNode::ShowStation() {
    if (busStation) busStation->SetActive(haveBusStation);
}

void BusStopNode::ShowPost(bool show) {
    if (busStationPost) busStationPost->SetActive(show);
}

void BusStopNode::Update() {
    if (!isActive || !parkAre) return;
    if (DoOnce) {
        if (!parkAre->succeed) return;
        DoOnce = false;
        // A bay without a centre or target gives a null marker, which ParkOK has to accept.
        engine::Transform* marker = parkAre->center ? parkAre->center->target.Get() : nullptr;
        ParkOK(marker ? marker->gameObject : nullptr);
        parkAre->gameObject->SetActive(false);
        parked_ = true;
    }
    // Also tested in the frame the stop begins, so one with nobody to move finishes at once. As
    // parked_ stays set, isActive must go false to keep Finish from being called again.
    if (parked_ && isActive && AllArrived()) Finish();
}

void BusStopNode::Skip() {
    // NextPeople calls Skip before it schedules the next release, so that one already comes after
    // 0.1 s.
    nextPeopleTime = 0.1f;
    FadeEffect::DoFade(0.5f, gameObject, "ChangeOver", 0.5f);
    // Walkers speed up at 0.5 s, when the screen is black, and slow down at 1 s, when it starts to
    // clear.
    Invoke("DoTimeScale", 0.5f);
    Invoke("_ChangeOver", 1);
}

void BusStopNode::DoTimeScale() {
    for (auto& walker : Walkers())
        if (walker) walker->tranlateSpeed = HurrySpeed();
}

void BusStopNode::_ChangeOver() {
    // The speed becomes 1, whatever the walker had before the hurry.
    for (auto& walker : Walkers())
        if (walker) walker->tranlateSpeed = 1;
    AfterHurry();
}
