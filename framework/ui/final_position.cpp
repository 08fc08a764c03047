/*
 * Keeps one static list of the enabled anchors and answers which of them currently stands for a
 * given kind. OnEnable appends and OnDisable removes, so list order is enabling order and a lookup
 * reads it from the back. GetFWindow builds on that lookup and falls back to a search by object
 * name.
 */
#include "framework/ui/final_position.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"

ENGINE_REGISTER(FinalPosition)
void FinalPosition::Reflect(engine::TypeBuilder<FinalPosition>& t) {
    t.Field("positionType", &FinalPosition::positionType);
}

std::vector<engine::Ref<FinalPosition>>& FinalPosition::positionList() {
    static std::vector<engine::Ref<FinalPosition>> list;
    return list;
}

void FinalPosition::AddToList(FinalPosition* item) {
    if (!item) return;
    auto& list = positionList();
    // Adding an anchor that is already listed changes nothing, so it keeps its earlier place in
    // the order.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

void FinalPosition::RemoveFromList(FinalPosition* item) {
    auto& list = positionList();
    // Destroyed entries go at the same time: they compare as none and count for nothing.
    std::erase_if(list,
                  [item](const engine::Ref<FinalPosition>& entry) { return !entry || entry.Get() == item; });
}

FinalPosition* FinalPosition::GetFinalPosition(PositionType type) {
    auto& list = positionList();
    // With Gold anchors A and then B enabled, B is returned; once B is disabled, A is found again.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && (*it)->positionType == type) return it->Get();
    return nullptr;
}

engine::Transform* FinalPosition::GetFWindow() {
    if (FinalPosition* anchor = GetFinalPosition(PositionType::FWindow)) return anchor->transform;
    if (engine::GameObject* named = engine::GameObject::Find("FWindow")) return named->transform;
    engine::Log::Warning("FinalPosition: no FWindow anchor and no object named \"FWindow\"");
    return nullptr;
}

void FinalPosition::OnEnable() {
    AddToList(this);
}

void FinalPosition::OnDisable() {
    RemoveFromList(this);
}
