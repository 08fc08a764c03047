/*
 * Arranges a group's children in equal cells, wrapping them into rows or columns. The size queries
 * derive a column or row count from the child count, the constraint and, for a flexible grid's
 * height, the group's current width, so that width must be settled before the height is asked for.
 * SetLayout does not use those queries: it takes its counts from CellCounts, trims them to what
 * the children occupy, aligns that block and writes each child's position and size.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(GridLayoutGroup)

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
    t.Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace {

// Rounds up, so 7 children at 3 per row give (7 + 2) / 3 = 3 rows.
int CeilDiv(int count, int per) { return per <= 0 ? count : (count + per - 1) / per; }

// Cells of `cell` + `gap` that fit in `space` (at least one; unbounded for a zero-sized cell).
int CellsThatFit(float space, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // The last cell needs no gap after it, so one gap is added to the space: 320 wide with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding error from dropping a
    // cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

}  // namespace

float GridLayoutGroup::MinSize(int axis) {
    int count = static_cast<int>(LayoutChildren().size());
    int fixed = std::max(1, constraintCount);
    if (axis == 0) {
        // A flexible grid can wrap down to a single column, so one cell is its minimum width.
        int columns = 1;
        if (constraint == Constraint::FixedColumnCount) columns = fixed;
        else if (constraint == Constraint::FixedRowCount) columns = CeilDiv(count, fixed);
        // Each column is counted with a gap after it, then the last gap is taken off: 3 columns of
        // 100 with spacing 10 give 330 - 10 = 320 plus padding.
        return static_cast<float>(padding.Horizontal()) + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    }
    // Height has no smaller minimum than the rows need, so both queries give the same answer.
    return PreferredSize(1);
}

float GridLayoutGroup::PreferredSize(int axis) {
    int count = static_cast<int>(LayoutChildren().size());
    int fixed = std::max(1, constraintCount);
    if (axis == 0) {
        int columns;
        if (constraint == Constraint::FixedColumnCount) columns = fixed;
        else if (constraint == Constraint::FixedRowCount) columns = CeilDiv(count, fixed);
        else columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        return static_cast<float>(padding.Horizontal()) + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
    } else {
        RectTransform* rect = Rect();
        float width = rect ? rect->GetRect().width : 0;
        int columns = CellsThatFit(width - static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x);
        rows = CeilDiv(count, columns);
    }
    return static_cast<float>(padding.Vertical()) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
}

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) {
    RectTransform* rect = Rect();
    Vector2 size = rect ? rect->GetRect().Size() : Vector2{};
    int fixed = std::max(1, constraintCount);
    // Both counts start at 1, and a fixed constraint derives the other count only when the
    // children overflow the first line.
    columns = rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(size.x - static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x);
        rows = CellsThatFit(size.y - static_cast<float>(padding.Vertical()), cellSize.y, spacing.y);
    }
}

void GridLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    int count = static_cast<int>(children.size());
    // An empty group must leave here, because the clamps below need an upper bound of at least 1.
    if (count == 0) return;
    int columns, rows;
    CellCounts(count, columns, rows);
    // The corner's value holds right in its low bit and lower in the next: LowerLeft, 2, gives x 0
    // and y 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, usedColumns, usedRows;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = columns;
        // Columns beyond the child count stay out of the block, so two children in a five-column
        // grid are aligned as two columns.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = rows;
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
    }
    Vector2 required{static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                     static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    // With 3 columns filled horizontally, child 5 lands at x = 5 % 3 = 2, y = 5 / 3 = 1; starting
    // from the right mirrors x to 3 - 1 - 2 = 0.
    for (int i = 0; i < count; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = usedColumns - 1 - x;
        if (cornerY == 1) y = usedRows - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace engine
