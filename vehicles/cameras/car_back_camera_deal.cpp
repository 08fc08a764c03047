/*
 * Registers a component that holds one reflected flag and does nothing itself.
 */
#include "vehicles/cameras/car_back_camera_deal.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(CarBackCameraDeal)
void CarBackCameraDeal::Reflect(engine::TypeBuilder<CarBackCameraDeal>& t) {
    t.Field("useAngel", &CarBackCameraDeal::useAngel);
}
