#pragma once
#include <cstdint>

// The kinds of player vehicle; content stores them as these numbers.
enum class VehicleType : int32_t { AirCraft = 0, Truck = 1, ForkLift = 2, Crane = 3, SmallCar = 4 };
