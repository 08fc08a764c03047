/*
 * Clones a template tile into a list and lays the clones out in pages of tileX by tileY. MakeList
 * runs from Awake when autoMaker is set, or from a caller; it makes tiles and page backgrounds,
 * places the tiles by grid or by stored positions, and only then destroys the templates. The list
 * member keeps the tiles, so later layout passes and SavePositions work on the same objects, in
 * the order they were made.
 */
#include "menus/tile_grid/level_list_maker.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

ENGINE_REGISTER(LevelListMaker)
void LevelListMaker::Reflect(engine::TypeBuilder<LevelListMaker>& t) {
    t.Field("copyLevel", &LevelListMaker::copyLevel)
        .Field("pagebg", &LevelListMaker::pagebg)
        .Field("tileX", &LevelListMaker::tileX)
        .Field("tileY", &LevelListMaker::tileY)
        .Field("tileXDistance", &LevelListMaker::tileXDistance)
        .Field("tileYDistance", &LevelListMaker::tileYDistance)
        .Field("pageDistance", &LevelListMaker::pageDistance)
        .Field("makeNumber", &LevelListMaker::makeNumber)
        .Field("positionOffset", &LevelListMaker::positionOffset)
        .Field("useYDir", &LevelListMaker::useYDir)
        .Field("autoMaker", &LevelListMaker::autoMaker)
        .Field("freashPosition", &LevelListMaker::freashPosition)
        .Field("list", &LevelListMaker::list)
        .Field("FreashPosition_ByHand", &LevelListMaker::FreashPosition_ByHand)
        .Field("LevelPosition", &LevelListMaker::LevelPosition)
        .Method("FreashPosition", &LevelListMaker::FreashPosition)
        .Method("FreashPosition_Hand", &LevelListMaker::FreashPosition_Hand)
        .Method("SavePositions", &LevelListMaker::SavePositions);
}

namespace {
constexpr int kMaxTiles = 1000000;

// A RectTransform is moved by its anchored position, other transforms by local position with their
// depth kept. PlacedAt reads the same values back, so saved positions can be passed to PlaceAt
// again.
void PlaceAt(engine::GameObject* tile, engine::Vector2 position) {
    if (auto* rect = engine::ComponentCast<engine::RectTransform>(tile->transform)) {
        rect->anchoredPosition = position;
    } else {
        engine::Vector3 local = tile->transform->LocalPosition();
        tile->transform->SetLocalPosition({position.x, position.y, local.z});
    }
}

engine::Vector2 PlacedAt(const engine::GameObject* tile) {
    if (auto* rect = engine::ComponentCast<engine::RectTransform>(tile->transform)) return rect->anchoredPosition;
    engine::Vector3 local = tile->transform->LocalPosition();
    return {local.x, local.y};
}
}  // namespace

void LevelListMaker::Awake() {
    if (autoMaker) MakeList(makeNumber);
}

void LevelListMaker::Update() {
    // While freashPosition is on, the grid is laid out anew on each update, even if the tiles were
    // first placed by stored positions.
    if (!list.empty() && freashPosition) FreashPosition();
}

int LevelListMaker::PageSize() const {
    int size = tileX * tileY;
    return size > 0 ? size : 1;
}

int LevelListMaker::GetLevelPage(int nowlevel) const {
    if (tileX * tileY <= 0) {
        engine::Log::Warning("LevelListMaker: a page holds no tiles (tileX " + std::to_string(tileX) + ", tileY " +
                                 std::to_string(tileY) + "); level " + std::to_string(nowlevel) + " shown on page 0",
                             this);
        return 0;
    }
    // Levels count from 1 and pages from 0: with 10 tiles a page, level 10 gives 9 / 10 = 0 and
    // level 11 gives 10 / 10 = 1.
    return (nowlevel - 1) / (tileX * tileY);
}

engine::GameObject* LevelListMaker::Clone(engine::GameObject* original, int index) {
    engine::Transform* parent = original->transform->Parent();
    engine::GameObject* copy = engine::Instantiate(original, parent, false);
    if (!copy) return nullptr;
    copy->transform->SetLocalScale(original->transform->LocalScale());
    copy->SetName(original->Name() + "_" + std::to_string(index));
    return copy;
}

std::vector<engine::Ref<engine::GameObject>> LevelListMaker::MakeList(int number) {
    list.clear();
    if (!copyLevel) {
        engine::Log::Error("LevelListMaker: no template tile (copyLevel); no tiles made", this);
        return list;
    }
    const int pageSize = PageSize();
    int page = 0;
    for (int made = 0; made < kMaxTiles; ++made) {
        engine::GameObject* tile = Clone(copyLevel.Get(), static_cast<int>(list.size()));
        if (!tile) break;
        list.emplace_back(tile);
        const int count = static_cast<int>(list.size());
        if (count >= number) break;
        // With 10 tiles a page and 30 wanted, backgrounds are made at counts 1, 10 and 20, for
        // pages 0, 1 and 2. The count check above comes first, so the thirtieth tile starts no
        // fourth page.
        if (pagebg && count / pageSize == page) {
            engine::GameObject* background = Clone(pagebg.Get(), page);
            if (background) {
                PlaceAt(background, useYDir ? engine::Vector2{0, pageDistance * page}
                                            : engine::Vector2{pageDistance * page, 0});
                background->transform->SetAsFirstSibling();
            }
            ++page;
        }
    }
    if (FreashPosition_ByHand) FreashPosition_Hand();
    else FreashPosition();
    // Clone copies from the templates, so they can go only after the loop.
    engine::Destroy(copyLevel.Get());
    if (pagebg) engine::Destroy(pagebg.Get());
    return list;
}

void LevelListMaker::FreashPosition() {
    // With no columns or rows the loops below would never advance index, and for a filled list the
    // page loop would not end.
    if (tileX <= 0 || tileY <= 0) {
        engine::Log::Warning("LevelListMaker: a page holds no tiles (tileX " + std::to_string(tileX) + ", tileY " +
                                 std::to_string(tileY) + "); layout skipped",
                             this);
        return;
    }
    size_t index = 0;
    for (int page = 0; index < list.size(); ++page) {
        for (int row = 0; row < tileY && index < list.size(); ++row) {
            for (int column = 0; column < tileX && index < list.size(); ++column, ++index) {
                // An empty entry still uses up its cell, so the tiles after it do not shift.
                if (!list[index]) continue;
                // With the default sizes index 12 falls on page 1, row 0, column 2: x = 1280 + 20
                // = 1300 and y = 0, before the offset; with useYDir it is x = 20 and y = 1280.
                engine::Vector2 position =
                    useYDir ? engine::Vector2{tileXDistance * column, pageDistance * page + tileYDistance * row}
                            : engine::Vector2{pageDistance * page + tileXDistance * column, tileYDistance * row};
                PlaceAt(list[index].Get(), positionOffset + position);
            }
        }
    }
}

void LevelListMaker::FreashPosition_Hand() {
    if (LevelPosition.size() < list.size())
        engine::Log::Warning("LevelListMaker: " + std::to_string(LevelPosition.size()) + " stored positions for " +
                                 std::to_string(list.size()) + " tiles; the rest keep their places",
                             this);
    for (size_t i = 0; i < list.size() && i < LevelPosition.size(); ++i)
        if (list[i]) PlaceAt(list[i].Get(), {LevelPosition[i].x, LevelPosition[i].y});
}

void LevelListMaker::SavePositions() {
    // Replaces whatever was stored; z is saved as 0 because FreashPosition_Hand uses x and y only.
    LevelPosition.clear();
    for (auto& tile : list) {
        if (!tile) continue;
        engine::Vector2 at = PlacedAt(tile.Get());
        LevelPosition.push_back({at.x, at.y, 0});
    }
}
