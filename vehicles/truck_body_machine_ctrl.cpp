/*
 * Registers the detachable body type, adding no reflected fields of its own.
 */
#include "vehicles/truck_body_machine_ctrl.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(TruckBodyMachineCtrl)
void TruckBodyMachineCtrl::Reflect(engine::TypeBuilder<TruckBodyMachineCtrl>&) {}
