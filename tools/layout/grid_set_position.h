#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

// Arranges the children of a root on a grid of columns (x), layers (y) and rows (z), again every
// frame that a value or the number of children changed (when switched on).
class GridSetPosition : public engine::Behaviour {
    ENGINE_COMPONENT(GridSetPosition, engine::Behaviour)
public:
    engine::Ref<engine::Transform> targetRoot;
    engine::Vector3 startPosition;
    engine::Vector3 offset{10, 0, 10};
    int columnCount = 5;
    int rowCount = 5;
    bool executeInEditModeFlag = false;
    engine::Vector3 oldStartPosition;
    engine::Vector3 oldOffset;
    int oldcolumnCount = 0;
    int oldRowCount = 5;
    int oldChildCount = 0;

    // What the editor does when the component is added: arrange its own children.
    void Reset();
    void Update() override;
    bool CheckNeedSortPosition() const;
    // A column or row count below 1 arranges nothing and is logged.
    void SortPosition();
};
