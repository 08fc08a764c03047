#include "menus/garage_old/car_button_drag.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(CarButtonDrag)
void CarButtonDrag::Reflect(engine::TypeBuilder<CarButtonDrag>&) {}
