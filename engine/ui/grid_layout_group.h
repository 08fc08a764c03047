#pragma once
#include "engine/math/vector.h"
#include "engine/ui/layout_group.h"

namespace engine {

// Children in cells of `cellSize`, filled along `startAxis` from `startCorner`, wrapping at the
// group's width (or height), or at a fixed column or row count.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup, LayoutGroup)
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // at least 1

    float MinSize(int axis) override;
    float PreferredSize(int axis) override;
    void SetLayout() override;

private:
    // Columns and rows for `count` children in the group's current rect.
    void CellCounts(int count, int& columns, int& rows);
};

}  // namespace engine
