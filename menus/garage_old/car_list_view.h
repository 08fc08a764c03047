#pragma once
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/data/car_record.h"
#include "framework/ui/widget.h"
#include "menus/garage_old/car_button_drag.h"
#include "menus/tile_grid/level_list_maker.h"

class Garage;

// The older paged car list: a tile per vehicle of the current mode, paged by dragging; the page
// the finger leaves it on becomes the garage's shown vehicle.
class CarListView : public Orbix::Widget::Widget {
    ENGINE_COMPONENT(CarListView, Orbix::Widget::Widget)
public:
    std::vector<std::shared_ptr<CarRecord>> cars;
    engine::Ref<LevelListMaker> carButtonsMaker;
    engine::Ref<CarButtonDrag> carButtonDrag;
    std::vector<engine::Ref<engine::GameObject>> ButtonList;
    engine::Ref<Garage> garage;

    void CreatCarView();
    void FreshButtonState();
    void DragEnd(int number);

    void Awake() override;
};
