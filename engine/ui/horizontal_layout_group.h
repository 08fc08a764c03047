#pragma once
#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine {

// Children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)

protected:
    int MainAxis() const override { return 0; }
};

}  // namespace engine
