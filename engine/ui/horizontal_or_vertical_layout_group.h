#pragma once
#include "engine/ui/layout_group.h"

namespace engine {

// A row or column of children with `spacing` between them. With childControlWidth/Height the
// group sets children's sizes from their min/preferred/flexible sizes; with childForceExpand
// spare space goes to every child as if each were flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    float MinSize(int axis) override;
    float PreferredSize(int axis) override;
    float FlexibleSize(int axis) override;
    void SetLayout() override;

protected:
    // 0 for a row, 1 for a column.
    virtual int MainAxis() const = 0;

private:
    void Sizes(int axis, float& min, float& preferred, float& flexible);
    void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible);
    void LayoutAxis(int axis);
};

}  // namespace engine
