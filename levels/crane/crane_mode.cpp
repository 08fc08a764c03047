/*
 * Runs a yard task as a chain of delayed calls: MissionStart schedules Load, Load schedules
 * SetPosition, and that ends in SearchAreas, which collects the slots and opens the first. After
 * that the slots drive the node by message: ContainOK raises the filled count and
 * FreshAreaContainArea opens the next slot. Update compares the filled count with the number
 * found. The map index is shared with the loader and copied in both directions.
 */
#include "levels/crane/crane_mode.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "framework/core/notification_center.h"
#include "levels/crane/tile_map_loader.h"
#include "levels/ex_data_fields.h"

ENGINE_REGISTER(CraneMode)
void CraneMode::Reflect(engine::TypeBuilder<CraneMode>& t) {
    t.Field("loadPosition", &CraneMode::loadPosition)
        .Field("nowMap", &CraneMode::nowMap)
        .Field("containerAreasNumber", &CraneMode::containerAreasNumber)
        .Field("areaNumber", &CraneMode::areaNumber)
        .Field("startCheck", &CraneMode::startCheck)
        .Field("delayTime", &CraneMode::delayTime);
    ExDataField(t, "nowIndex", &CraneMode::nowIndex);
    t.Method("ContainOK", &CraneMode::ContainOK)
        .Method("FreshAreaContainArea", &CraneMode::FreshAreaContainArea)
        .Method("Load", &CraneMode::Load)
        .Method("SetPosition", &CraneMode::SetPosition);
}

namespace {

// A slot counts as lower than another only when it lies at least this far below it.
constexpr float kTierStep = 0.5f;

}  // namespace

TileMapLoader* CraneMode::Loader() {
    for (engine::Transform* at = transform; at; at = at->Parent())
        if (auto* loader = at->gameObject->GetComponent<TileMapLoader>()) return loader;
    if (!missingLoaderLogged_) {
        missingLoaderLogged_ = true;
        engine::Log::Error("CraneMode " + gameObject->Name() + ": no TileMapLoader on the node or above it; no yard is built",
                           gameObject);
    }
    return nullptr;
}

void CraneMode::GetExData() {
    MissionNode::GetExData();
    // The index is refreshed from the loader before it is registered, so the registered value
    // follows the loader's current map. Without a loader the node's own value is used.
    if (TileMapLoader* loader = Loader()) nowIndex = loader->currentMapIndex;
    RegisterValue(nowIndex, "nowIndex");
}

void CraneMode::SetExData(const std::vector<EasyTemplateStringData>& list) {
    MissionNode::SetExData(list);
    if (TileMapLoader* loader = Loader()) loader->currentMapIndex = nowIndex;
}

void CraneMode::MissionInit() {
    MissionNode::MissionInit();
    // The marker only shows where the yard goes while the level is laid out.
    if (loadPosition)
        if (auto* marker = loadPosition->gameObject->GetComponent<engine::Renderer>()) marker->SetEnabled(false);
}

void CraneMode::MissionStart() {
    MissionNode::MissionStart();
    // Written again just before loading, because the loader's index may have changed since
    // SetExData.
    if (TileMapLoader* loader = Loader()) loader->currentMapIndex = nowIndex;
    Invoke("Load", 0.5f);
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreshAreaContainArea");
}

void CraneMode::Load() {
    if (TileMapLoader* loader = Loader()) loader->LoadMap();
    Invoke("SetPosition", 0.5f);
}

void CraneMode::SetPosition() {
    if (TileMapLoader* loader = Loader()) nowMap = loader->nowMAP;
    if (nowMap) {
        // The parent must be set before the local pose, since zero position and identity rotation
        // then place the yard exactly on this node.
        nowMap->transform->SetParent(transform);
        nowMap->transform->SetLocalPosition(engine::Vector3::Zero());
        nowMap->transform->SetLocalRotation(engine::Quaternion::Identity());
    }
    // Runs even when no map was built; slots already under the node are then still found.
    SearchAreas();
}

void CraneMode::SearchAreas() {
    containerAreas.clear();
    for (ContainerArea* area : gameObject->GetComponentsInChildren<ContainerArea>()) containerAreas.emplace_back(area);
    startCheck = true;
    // Replaces the initial target with the real number of slots. If none are found it becomes 0,
    // so the check in Update passes as soon as the delay is over.
    areaNumber = static_cast<int>(containerAreas.size());
    for (auto& area : containerAreas) area->gameObject->SetActive(false);
    FreshAreaContainArea();
}

void CraneMode::FreshAreaContainArea() {
    // Slots post this message only in crane mode; SearchAreas calls it directly to open the first
    // one.
    if (ContainerArea* next = GetOneContainArea()) next->gameObject->SetActive(true);
}

ContainerArea* CraneMode::GetOneContainArea() {
    // Dead references must go first, because the height comparison below dereferences every entry.
    std::erase_if(containerAreas, [](const engine::Ref<ContainerArea>& area) { return !area; });
    if (containerAreas.empty()) return nullptr;
    // The last slot is returned without being removed, so a further call gives the same slot
    // again.
    if (containerAreas.size() == 1) return containerAreas[0].Get();
    size_t candidate = 0;
    for (size_t k = 0; k < containerAreas.size(); ++k) {
        // Each slot is compared with the current candidate, not with the first slot. Heights 2.0,
        // 1.8 and 1.2 pick the third: 0.2 is under the step, 0.8 is not. Heights 2.0, 1.4 and 1.0
        // pick the second, because 1.0 lies only 0.4 below 1.4. Slots within one tier therefore
        // keep their list order.
        const float above = containerAreas[candidate]->transform->Position().y - containerAreas[k]->transform->Position().y;
        if (above >= kTierStep) candidate = k;
    }
    ContainerArea* chosen = containerAreas[candidate].Get();
    // Removing the chosen slot makes the next call move on to another one; the pointer was taken
    // beforehand because the erase shifts the entries.
    containerAreas.erase(containerAreas.begin() + static_cast<std::ptrdiff_t>(candidate));
    return chosen;
}

void CraneMode::ContainOK() {
    ++containerAreasNumber;
    engine::Log::Info("ContainOK");
}

void CraneMode::Update() {
    if (delayTime > 0) delayTime -= engine::Time::deltaTime;
    // startCheck holds completion back until the slots have been counted. With three slots, the
    // third ContainOK completes the task if the delay has run out; otherwise it completes when the
    // delay does.
    if (isActive && delayTime <= 0 && containerAreasNumber >= areaNumber && startCheck) MissionComplete();
}

void CraneMode::MissionComplete() { MissionNode::MissionComplete(); }
