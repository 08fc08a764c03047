#pragma once
#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine {

// Children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

protected:
    int MainAxis() const override { return 1; }
};

}  // namespace engine
