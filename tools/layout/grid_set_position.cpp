/*
 * Update compares the settings with the copies kept by the last SortPosition and arranges again
 * only when one differs. SortPosition refreshes those copies itself, so a direct call also settles
 * the next check.
 */
#include "tools/layout/grid_set_position.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(GridSetPosition)
void GridSetPosition::Reflect(engine::TypeBuilder<GridSetPosition>& t) {
    t.Field("targetRoot", &GridSetPosition::targetRoot)
        .Field("startPosition", &GridSetPosition::startPosition)
        .Field("offset", &GridSetPosition::offset)
        .Field("columnCount", &GridSetPosition::columnCount)
        .Field("rowCount", &GridSetPosition::rowCount)
        .Field("executeInEditModeFlag", &GridSetPosition::executeInEditModeFlag)
        .Method("Reset", &GridSetPosition::Reset)
        .Method("SortPosition", &GridSetPosition::SortPosition);
}

namespace {
// The length is squared, so 1e-10 stands for a distance of 0.00001; smaller differences count as
// equal.
bool Differs(engine::Vector3 a, engine::Vector3 b) { return (a - b).SqrMagnitude() >= 1e-10f; }
}  // namespace

void GridSetPosition::Reset() { targetRoot = transform; }

void GridSetPosition::Update() {
    if (executeInEditModeFlag && CheckNeedSortPosition()) SortPosition();
}

bool GridSetPosition::CheckNeedSortPosition() const {
    if (!targetRoot) return false;
    // oldcolumnCount starts at 0, so the first check with a valid column count always asks for an
    // arrangement. Only the number of children is compared: reordering them or moving one by hand
    // isn't noticed, and needs a direct SortPosition call.
    return Differs(startPosition, oldStartPosition) || Differs(offset, oldOffset) || columnCount != oldcolumnCount ||
           rowCount != oldRowCount || targetRoot->ChildCount() != oldChildCount;
}

void GridSetPosition::SortPosition() {
    if (!targetRoot) return;
    oldStartPosition = startPosition;
    oldOffset = offset;
    oldChildCount = targetRoot->ChildCount();
    oldcolumnCount = columnCount;
    oldRowCount = rowCount;
    // Remembering the values first keeps a bad count from being logged again every frame.
    if (columnCount < 1 || rowCount < 1) {
        engine::Log::Warning(gameObject->Name() + ": GridSetPosition needs at least one column and one row (" +
                             std::to_string(columnCount) + " x " + std::to_string(rowCount) + "); nothing arranged");
        // Leaving here also keeps a zero count away from the divisions below.
        return;
    }
    // Children fill a row of columns first, then the rows of a layer, then the next layer. With 5
    // x 5, child 32 gets column 2, layer 1 and row 1.
    const int perLayer = columnCount * rowCount;
    for (int i = 0; i < targetRoot->ChildCount(); ++i) {
        const int column = i % columnCount;
        const int layer = i / perLayer;
        const int row = (i % perLayer) / columnCount;
        targetRoot->GetChild(i)->SetLocalPosition(
            startPosition + engine::Vector3{offset.x * static_cast<float>(column), offset.y * static_cast<float>(layer),
                                            offset.z * static_cast<float>(row)});
    }
}
