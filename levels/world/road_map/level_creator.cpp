/*
 * Thins out the authored pieces by taking the keepers off the lists: TakeAtRandom erases a
 * reference without touching its object, and whatever is still listed at the end is destroyed. The
 * inputs are checked before anything changes, so a refused call leaves the level as it was.
 */
#include "levels/world/road_map/level_creator.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/random.h"

ENGINE_REGISTER(LevelCreator)
void LevelCreator::Reflect(engine::TypeBuilder<LevelCreator>& t) {
    t.Field("missionlist", &LevelCreator::missionlist)
        .Field("finallist", &LevelCreator::finallist)
        .Field("startpoint", &LevelCreator::startpoint)
        .Field("number", &LevelCreator::number)
        .Method("CreartLevel", &LevelCreator::CreartLevel);
}

namespace {

template <typename T>
T TakeAtRandom(std::vector<T>& list) {
    auto at = list.begin() + engine::Random::Range(0, static_cast<int>(list.size()));
    T taken = *at;
    list.erase(at);
    return taken;
}

}  // namespace

void LevelCreator::CreartLevel() {
    // The comparison is strict because a piece beyond the kept ones must supply the start pose:
    // with number 4, 4 pieces are refused, while 6 leave 2 to choose from.
    if (number < 0 || static_cast<int>(missionlist.size()) <= number || finallist.empty() || !startpoint) {
        engine::Log::Error("LevelCreator: needs more than " + std::to_string(number) +
                               " mission pieces, a final piece and a start point; nothing is chosen",
                           gameObject);
        return;
    }
    for (int i = 0; i < number; ++i) TakeAtRandom(missionlist);
    // The pose has to be copied before the loops below destroy this piece.
    engine::GameObject* start = missionlist[engine::Random::Range(0, static_cast<int>(missionlist.size()))].Get();
    if (start) {
        startpoint->SetPosition(start->transform->Position());
        startpoint->SetRotation(start->transform->Rotation());
    }
    TakeAtRandom(finallist);
    // Runs after the rotation is set, so the lift follows the piece's tilt.
    startpoint->SetPosition(startpoint->Position() + startpoint->Up() * kStartLift);
    for (auto& piece : missionlist)
        if (piece) engine::DestroyImmediate(piece.Get());
    for (auto& piece : finallist)
        if (piece) engine::DestroyImmediate(piece.Get());
}
