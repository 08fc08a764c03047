/*
 * Lists the holder's four fields for the engine's reflection; it has no behaviour of its own, just
 * the data about the park area.
 */
#include "vehicles/small_car_generator.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(SmallCarGenerator)
void SmallCarGenerator::Reflect(engine::TypeBuilder<SmallCarGenerator>& t) {
    t.Field("containInfo", &SmallCarGenerator::containInfo)
        .Field("smallCarParkArea", &SmallCarGenerator::smallCarParkArea)
        .Field("haveSmallCarParkArea", &SmallCarGenerator::haveSmallCarParkArea)
        .Field("smallCarParkNode", &SmallCarGenerator::smallCarParkNode);
}
