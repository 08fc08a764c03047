#pragma once
#include "framework/ui/select_type1.h"

// The drag pager of the older car list: the menus' drag pager, telling "DragEnd" the page when
// the finger lifts.
class CarButtonDrag : public SelectType1 {
    ENGINE_COMPONENT(CarButtonDrag, SelectType1)
};
