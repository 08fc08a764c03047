/*
 * Runs a stop in three stages: Awake thins the passenger list, ParkOK starts the boarding and
 * Update ends it. ParkOK sends the first passenger and NextPeople schedules itself to send the
 * others, with nowindex as their shared place in the list. The end depends on the walkers' objects
 * turning inactive, not on nowindex, while detect and over_ let the start and the end happen once.
 */
#include "levels/bus/bus_park_mission.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/random.h"
#include "framework/core/notification_center.h"
#include "framework/ui/ui_tween.h"

ENGINE_REGISTER(BusParkMission)
void BusParkMission::Reflect(engine::TypeBuilder<BusParkMission>& t) {
    t.Field("list", &BusParkMission::list)
        .Field("info", &BusParkMission::info)
        .Field("nowindex", &BusParkMission::nowindex)
        .Field("detect", &BusParkMission::detect)
        .Method("ParkOK", &BusParkMission::ParkOK)
        .Method("NextPeople", &BusParkMission::NextPeople);
}

void BusParkMission::Awake() {
    // The upper bound is exclusive, so this gives 3 or 4: of 10 placed, 7 or 6 are left to board.
    int stayHome = engine::Random::Range(3, 5);
    for (int i = 0; i < stayHome; ++i) {
        if (list.empty()) {
            engine::Log::Warning("BusParkMission " + gameObject->Name() +
                                     ": fewer passengers placed than stay home; the rest is skipped.",
                                 gameObject);
            break;
        }
        int index = engine::Random::Range(0, static_cast<int>(list.size()));
        // An empty reference is erased as well and counts as one who stays home.
        if (list[static_cast<size_t>(index)]) engine::Destroy(list[static_cast<size_t>(index)]->gameObject);
        list.erase(list.begin() + index);
    }
}

void BusParkMission::ParkOK(engine::GameObject* marker) {
    if (detect) return;
    detect = true;
    info = marker ? marker->GetComponent<BusRoadInfo>() : nullptr;
    if (!info)
        engine::Log::Warning("BusParkMission: the parked vehicle has no BusRoadInfo; nobody boards.",
                             gameObject);
    if (info && nowindex < static_cast<int>(list.size()) && list[static_cast<size_t>(nowindex)])
        list[static_cast<size_t>(nowindex)]->WalkToTarget(info->list);
    UITween::ShowTween("OpenBusDoor");
    Invoke("NextPeople", kPeopleSeconds);
    // Zero scale hides the stop while its object stays active, since Update still has to watch for
    // the end.
    transform->SetLocalScale({0, 0, 0});
}

void BusParkMission::NextPeople() {
    ++nowindex;
    if (nowindex >= static_cast<int>(list.size())) return;
    if (info && list[static_cast<size_t>(nowindex)])
        list[static_cast<size_t>(nowindex)]->WalkToTarget(info->list);
    Invoke("NextPeople", kPeopleSeconds);
}

void BusParkMission::Update() {
    if (!detect || over_) return;
    // A passenger counts as in once its object is inactive or gone, so an empty list passes at
    // once.
    for (auto& person : list)
        if (person && person->gameObject->ActiveSelf()) return;
    over_ = true;
    engine::Transform* parent = transform->Parent();
    engine::Destroy(parent ? parent->gameObject : gameObject);
    UITween::HideTween("OpenBusDoor2");
    NotificationCenter::DefaultCenter()->PostNotification(this, "BusPeopleGoInOver");
}
